// Where the floors meet: the lasting managers are made here, and ports and signals are bound to their implementers.
#pragma once

namespace dwellmix {

class SceneObject;

/// Fills the start-up scene. The managers start in the order in which they are added.
void AddManagers(SceneObject& root);

}  // namespace dwellmix
