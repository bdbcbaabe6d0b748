/*
 * Runs the default tier table over pairs of spending and finished tasks, placed on and just below
 * each step.
 */
#include <gmock/gmock.h>

#include "foundation/records/player_tables.h"

namespace dwellmix {
namespace {

TEST(PlayerTier, SpendingOutranksProgressAndEachTakesItsHighestStepReached) {
    // The last list holds the highest task without the earlier ones, which is enough for tier 3.
    const std::vector<std::string> none, seventh{"0_1_7"}, fifteenth{"0_1_7", "0_1_15"},
        all{"0_1_7", "0_1_15", "0_1_33"}, onlyLast{"0_1_33"};
    // Spending 0.98 leaves the tier to the tasks, while 0.99 gives 4 even with none done. The rows
    // refer to the lists above without copying them.
    const struct {
        float spend;
        const std::vector<std::string>& done;
        int tier;
    } cases[] = {
        {0, none, 0},     {0, seventh, 1},        {0, fifteenth, 2}, {0, all, 3},
        {0, onlyLast, 3}, {0.98F, all, 3},        {0.99F, none, 4},  {9.98F, all, 4},
        {9.99F, none, 5}, {19.98F, fifteenth, 5}, {19.99F, none, 6}, {500, all, 6},
    };
    const PlayerClassifyData table;
    for (const auto& [spend, done, tier] : cases) {
        SCOPED_TRACE(testing::Message() << spend << " with " << done.size() << " tasks");
        EXPECT_EQ(table.TierOf(spend, done), tier);
    }
}

}  // namespace
}  // namespace dwellmix
