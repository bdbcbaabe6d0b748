/*
 * Replaces the reminders left from an earlier run with a fresh set. OnCreate clears everything, so
 * it has to run before SetUpNotification, which registers the channel and then schedules. The
 * morning has two possible reminders, and the piggy bank decides which is used.
 */
#include "services/reminders/push_notification.h"

#include <utility>

#include "foundation/store/data_controller.h"
#include "platform/localisation.h"
#include "platform/notifications.h"

namespace dwellmix {
namespace {

using enum PushNotificationType;

constexpr char kChannel[] = "hearthLoom_notification";
constexpr int kDefaultImportance = 3;

void Schedule(PushNotificationType type) {
    // The result is not tested, so the type must be in the reminder table. DailyLogin, for one, is
    // not.
    const Reminder& reminder = *FindReminder(type);
    const auto fireTime = FireTime(reminder, platform::Clock().Now());
    // A reminder that is too close, or has just passed within its hour, is skipped for this run.
    if (!fireTime) return;
    const std::string key = fmt::format("PushNotificationType_{}", reminder.name);
    // The id is the type's number, which is what lets CancelNotification find it again.
    platform::Notifications().Send({.id = int(type),
                                    .channel = kChannel,
                                    .title = Translate(key + "_title"),
                                    .text = Translate(key + "_des"),
                                    .smallIcon = "icon_0",
                                    .largeIcon = "icon_1",
                                    .fireTime = *fireTime});
}

}  // namespace

void PushNotification::OnCreate() {
    platform::Notifications().CancelAll();
}

void PushNotification::SetUpNotification() {
    // Sets the flag and tests its old value in one step, so later calls do nothing.
    if (std::exchange(hasInit, true)) return;
    platform::Notifications().RegisterChannel(
        {kChannel, "Default Channel", "Generic notifications", kDefaultImportance});
    const bool hasTakenPiggyBank = DataController::Instance().GetGameData().IAPData.BuyedDailyOfferPack[0];
    // Both are due at 8:30, so scheduling just one avoids two messages at once.
    Schedule(hasTakenPiggyBank ? Noti_Morning : Noti_Piggy_Bank);
    for (const auto type : {Noti_Noon, Noti_Night, noti_D3, noti_D7, noti_D15}) Schedule(type);
}

void PushNotification::ResetSetPush830() {
    // The test is by the hour. From 9:00 the piggy bank reminder is left as it stands. At 8:29 it
    // is cancelled, but FireTime allows no replacement so late.
    if (platform::Clock().Now().Hour() > FindReminder(Noti_Morning)->hour) return;
    CancelNotification(Noti_Piggy_Bank);
    Schedule(Noti_Morning);
}

void PushNotification::CancelNotification(PushNotificationType type) {
    platform::Notifications().Cancel(int(type));
}

}  // namespace dwellmix
