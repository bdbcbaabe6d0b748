// Schedules the daily and the comeback reminders, once a run, by the device's clock.
#pragma once

#include "foundation/ports.h"
#include "foundation/toolkit/manager.h"
#include "services/reminders/reminder_rules.h"

namespace dwellmix {

class PushNotification : public Manager<PushNotification>, public IReminders {
public:
    /// Cancels all that an earlier run scheduled.
    void OnCreate() override;
    void SetUpNotification() override;
    /// The piggy bank has been claimed: if this morning's reminder is still to come, it speaks of something else.
    static void ResetSetPush830();
    static void CancelNotification(PushNotificationType type);

private:
    bool hasInit = false;
};

}  // namespace dwellmix
