#include "app/wiring.h"

#include "platform/scene/scene_object.h"

namespace dwellmix {

void AddManagers([[maybe_unused]] SceneObject& root) {}

}  // namespace dwellmix
