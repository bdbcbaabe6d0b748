#include "app/scenes.h"

#include "app/wiring.h"
#include "platform/scene/scenes.h"

namespace dwellmix {

void RegisterScenes(Scenes& scenes) {
    scenes.Register(kStartUpScene, AddManagers);
}

}  // namespace dwellmix
