/*
 * Checks when reminders fall due and which of them a running game leaves scheduled. The first test
 * feeds moments to FireTime as a plain rule, without a game. The second follows one headless game
 * through a start, a claimed offer and two restarts, reading the same map of scheduled
 * notifications throughout. Its steps build on each other, so their order and the clock matter.
 */
#include <gmock/gmock.h>

#include "foundation/store/data_controller.h"
#include "services/reminders/push_notification.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {
namespace {

using enum PushNotificationType;
using testing::ElementsAre;
using testing::Key;

DateTime March(int day, int hour, int minute, int second = 0) {
    return {2026, 3, day, hour, minute, second};
}

TEST(Reminders, FallDueByTheirRules) {
    const struct {
        PushNotificationType type;
        DateTime now;
        std::optional<DateTime> due;
    } cases[] = {
        {Noti_Morning, March(10, 8, 27), March(10, 8, 30)},    {Noti_Morning, March(10, 8, 27, 1), std::nullopt},
        {Noti_Piggy_Bank, March(10, 8, 59, 59), std::nullopt}, {Noti_Piggy_Bank, March(10, 9, 0), March(11, 8, 30)},
        {Noti_Noon, March(10, 12, 0), March(11, 11, 55)},      {Noti_Night, March(10, 20, 45), std::nullopt},
        {Noti_Night, March(10, 21, 10), March(11, 20, 30)},    {noti_D3, March(10, 20, 45), March(12, 20, 0)},
        {noti_D3, March(10, 21, 10), March(13, 20, 0)},        {noti_D7, March(10, 21, 10), March(17, 20, 0)},
        {noti_D15, March(10, 0, 0), March(24, 20, 0)},
    };
    // The difference of the two addresses is the row's index, which names the failing case.
    for (const auto& row : cases) EXPECT_EQ(FireTime(*FindReminder(row.type), row.now), row.due) << &row - cases;
}

TEST(Reminders, AreScheduledOnceARunAndFollowThePiggyBank) {
    HeadlessGame game;
    auto& scheduled = game.notifications.scheduled;
    // A leftover entry under a key that the start does not schedule. It must have vanished from
    // the list below.
    scheduled[10] = {};
    game.clock.Set(March(10, 6, 0));
    game.Start();
    game.WaitForScene("Login");
    EXPECT_THAT(scheduled, ElementsAre(Key(1), Key(3), Key(5), Key(7), Key(8), Key(9)));
    EXPECT_EQ(scheduled[5].title, "Time for a break");

    // With the first daily offer bought, key 1 gives way to key 4 while the others stay.
    DataController::Instance().GetGameData().IAPData.BuyedDailyOfferPack[0] = true;
    DataController::Instance().SaveData(false);
    PushNotification::ResetSetPush830();
    DataController::Instance().LoadData();
    // Scheduling a second time in the same run must not register a second channel.
    EXPECT_EQ(game.notifications.channels.size(), 1U);
    EXPECT_THAT(scheduled, ElementsAre(Key(3), Key(4), Key(5), Key(7), Key(8), Key(9)));

    // Six o'clock plus four hours is ten, so the 8:30 reminder's time has passed for this day.
    game.Restart(4 * kSecondsPerHour);
    game.WaitForScene("Login");
    EXPECT_THAT(scheduled, ElementsAre(Key(3), Key(4), Key(5), Key(7), Key(8), Key(9)));
    // Emptied by hand, so that whatever the next call schedules would be seen.
    scheduled.clear();
    PushNotification::ResetSetPush830();
    EXPECT_TRUE(scheduled.empty()) << "claimed after the morning";

    game.Restart(kSecondsPerDay);
    game.WaitForScene("Login");
    EXPECT_THAT(scheduled, ElementsAre(Key(1), Key(3), Key(5), Key(7), Key(8), Key(9))) << "a new day's piggy bank";
    EXPECT_TRUE(game.log.errors.empty());
}

}  // namespace
}  // namespace dwellmix
