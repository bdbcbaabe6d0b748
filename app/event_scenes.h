// The two scenes in which events are played. Each needs its event to be the current one.
#pragma once

namespace dwellmix {

class SceneObject;

void BuildTimedEventScene(SceneObject& root);
void BuildSeasonEventScene(SceneObject& root);

}  // namespace dwellmix
