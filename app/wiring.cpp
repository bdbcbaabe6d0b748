/*
 * Makes the managers that outlast a scene change, all under one object, and binds most of them to
 * the ports that other code uses.
 */
#include "app/wiring.h"

#include "events/data/event_data_manager.h"
#include "foundation/startup/managers.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/stage.h"
#include "services/account/account_layout.h"
#include "services/account/home_account_link.h"
#include "services/ads/ads_controller.h"
#include "services/ads/ironsource_ads_controller.h"
#include "services/reminders/push_notification.h"
#include "services/reports/api_controller.h"
#include "services/shop/purchase/purchase_layout.h"

namespace dwellmix {

void AddManagers(SceneObject& root) {
    SceneObject& managers = root.AddChild("Managers", Placement::Fill());
    // The parent is marked as kept, so a manager added to the scene root instead would not share
    // its lifetime.
    Stage::Current().Scenes().KeepAcrossScenes(managers);
    // The order of these calls is the order of starting, so moving a line changes which managers
    // are already running when another starts.
    AddFoundationManagers(managers);
    Port<ICurrentEvent>::Bind(managers.Add<EventDataManager>());
    managers.Add<IronsourceAdsController>();
    Port<IAds>::Bind(managers.Add<AdsController>());
    Port<ICloudSave>::Bind(BuildAccountManagers(managers));
    Port<IHomeAccount>::Bind(managers.Add<HomeAccountLink>());
    Port<IReports>::Bind(managers.Add<APIController>());
    Port<IReminders>::Bind(managers.Add<PushNotification>());
    AddPurchaseManagers(managers);
}

}  // namespace dwellmix
