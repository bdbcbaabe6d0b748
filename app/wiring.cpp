#include "app/wiring.h"

#include "foundation/startup/managers.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/stage.h"

namespace dwellmix {

void AddManagers(SceneObject& root) {
    SceneObject& managers = root.AddChild("Managers", Placement::Fill());
    Stage::Current().Scenes().KeepAcrossScenes(managers);
    AddFoundationManagers(managers);
}

}  // namespace dwellmix
