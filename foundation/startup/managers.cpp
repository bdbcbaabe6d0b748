/*
 * Puts the game's long-lived managers on one object and the helpers a scene needs on another. Both
 * functions only attach components, in the order listed, and keep no state of their own.
 */
#include "foundation/startup/managers.h"

#include "foundation/assets/audio_controller.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/clock/global_timer.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/player_classify_controller.h"
#include "foundation/toolkit/smart_pool.h"
#include "foundation/widgets/language.h"
#include "platform/settings.h"

namespace dwellmix {

void AddFoundationManagers(SceneObject& managers) {
    managers.Add<GlobalTimer>();
    managers.Add<DataController>();
    managers.Add<PlayerClassifyController>();
    managers.Add<SceneController>();
    managers.Add<AudioController>();
    managers.Add<Language>();
    managers.Add<Haulcraft>();
    // The flag is set through the reference that Add returns, so it has its value before this
    // function ends.
    managers.Add<FirebaseServiceController>().isTestMode = platform::Settings().Bool("packagedTablesOnly");
}

void AddSceneServices(SceneObject& root) {
    // Each service sits on a named child of its own, not on the root.
    root.AddChild("SmartPool").Add<SmartPool>();
    root.AddChild("ResourceHelper").Add<ResourceHelper>();
}

}  // namespace dwellmix
