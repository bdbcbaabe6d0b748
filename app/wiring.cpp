#include "app/wiring.h"

#include "events/data/event_data_manager.h"
#include "foundation/startup/managers.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/stage.h"
#include "services/ads/ads_controller.h"
#include "services/ads/ironsource_ads_controller.h"

namespace dwellmix {

void AddManagers(SceneObject& root) {
    SceneObject& managers = root.AddChild("Managers", Placement::Fill());
    Stage::Current().Scenes().KeepAcrossScenes(managers);
    AddFoundationManagers(managers);
    Port<ICurrentEvent>::Bind(managers.Add<EventDataManager>());
    managers.Add<IronsourceAdsController>();
    Port<IAds>::Bind(managers.Add<AdsController>());
}

}  // namespace dwellmix
