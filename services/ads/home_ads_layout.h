// All that the ads add to the home scene.
#pragma once

namespace dwellmix {

class SceneObject;
class UIController;

/// Puts the offers' buttons into the HUD's slots, binds their ports, and starts the maker's campaigns.
void BuildHomeAds(SceneObject& root, UIController& hud);

}  // namespace dwellmix
