// The foundation's share of a run and of a scene.
#pragma once

namespace dwellmix {

class SceneObject;

/// Adds the managers that live for the whole run. From their first frame on, they bring the game up by themselves.
void AddFoundationManagers(SceneObject& lasting);

/// Adds what the home scene and each event scene need before anything else: `SmartPool` and `ResourceHelper`.
void AddSceneServices(SceneObject& root);

}  // namespace dwellmix
