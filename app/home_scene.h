// The "GamePlay" scene: the room, the board, the HUD over both, and the features that plug into the HUD.
#pragma once

namespace dwellmix {

class SceneObject;

void BuildHomeScene(SceneObject& root);

}  // namespace dwellmix
