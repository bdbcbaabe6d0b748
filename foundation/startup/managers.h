// The foundation's share of a run and of a scene.
#pragma once

namespace dwellmix {

class SceneObject;

/// Puts the managers on an object that lasts the whole run. From their first frame on, they bring the game up.
void AddFoundationManagers(SceneObject& managers);

/// Adds what the home scene and each event scene need before anything else: `SmartPool` and `ResourceHelper`.
void AddSceneServices(SceneObject& root);

}  // namespace dwellmix
