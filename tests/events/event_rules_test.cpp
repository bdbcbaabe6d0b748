/*
 * Checks the event rules that need no board or scene: timed states, experience, random tasks and
 * recipes. Each test calls a rule with small made-up values and compares the result, with most
 * cases placed right at a limit.
 */
#include "events/data/event_rules.h"

#include <gtest/gtest.h>

#include "events/data/recipes.h"
#include "tests/support/headless_platform.h"

namespace dwellmix {
namespace {

TEST(EventRules, ATimedEventRunsForThreeDaysAndCoolsDownForTwo) {
    const HeadlessPlatform platform;
    constexpr double kStart = 1'000'000;
    GameData save;
    EXPECT_EQ(TimedEventStateOf(save, kStart), TimedEventState::None);

    save.CurrentGameEvent = std::make_shared<GameDataEvent>();
    save.EventRecieveRewardTimeStamp = kStart;
    // Two days are 172,800 seconds and three are 259,200. The last second before each limit still
    // belongs to the old state, and the limit itself to the next.
    EXPECT_EQ(TimedEventStateOf(save, kStart + 172'799), TimedEventState::Cooldown);
    EXPECT_EQ(TimedEventStateOf(save, kStart + 172'800), TimedEventState::None);

    save.CurrentGameEvent->EventID = 2;
    save.CurrentGameEvent->EventTimeStartStamp = kStart;
    EXPECT_EQ(TimedEventStateOf(save, kStart + 259'199), TimedEventState::Running);
    EXPECT_EQ(TimedEventStateOf(save, kStart + 259'200), TimedEventState::Over);

    // The full two days cost 100 gems, which is one gem for 1,728 seconds, rounded down. So 1,727
    // seconds are free, and a time already past does not give a negative price.
    for (const auto& [left, gems] : {std::pair{172'800, 100}, {86'400, 50}, {1'728, 1}, {1'727, 0}, {-9'000, 0}}) {
        EXPECT_EQ(CooldownSkipPrice(left), gems) << left;
    }
}

TEST(EventRules, ExperienceGainsOneLevelAtATimeAndStopsAtTheTop) {
    const LevelTable levels({{.Level = 1, .Exp = 10}, {.Level = 2, .Exp = 30}});
    // A verdict of 1 means a level gained, 0 none, and -1 that the top is reached. From level 1,
    // 500 points pay 10 and leave 490 at level 2. The next call pays 30 even with nothing added.
    // At the top the points are held to 30, and a loss stops at zero.
    const struct {
        int level, exp, added;
        int verdict, newLevel, newExp;
    } cases[] = {
        {1, 0, 9, 0, 1, 9},  {1, 9, 1, 1, 2, 0},     {1, 0, 500, 1, 2, 490}, {2, 490, 0, 1, 3, 460},
        {2, 5, -9, 0, 2, 0}, {3, 460, 8, -1, 3, 30}, {9, 4, 1, -1, 9, 5},
    };
    for (const auto& c : cases) {
        GameDataEvent event;
        event.Level = c.level;
        event.EXP = c.exp;
        const int verdict = GainExperience(event, levels, c.added);
        EXPECT_EQ(std::tie(verdict, event.Level, event.EXP), std::tie(c.verdict, c.newLevel, c.newExp));
    }
}

TEST(EventRules, ARandomTaskKeepsOnlyItsPicks) {
    LoadedDice dice(1);
    // The rolls pick index 1 of "a,b" and index 2 of "d,e,f". The single "c" is dropped without
    // using a roll, or the second pick would differ.
    dice.Load({1, 2});
    const GameTask task{.CompleteCondition = {{"a,b", "3"}, {"c", "1"}, {"d,e,f", "2"}}};
    EXPECT_EQ(DrawConditions(task, dice), (KeyValues{{"b", "3"}, {"f", "2"}}));
    EXPECT_TRUE(DrawConditions({.CompleteCondition = {{"c", "1"}}}, dice).empty());
}

TEST(Recipes, AnIngredientTakesTheFirstEmptySlotThatListsIt) {
    const ItemType8Config config{.Slot1 = {"a", "b"}, .Slot2 = {"b", "c"}};
    EXPECT_EQ(config.FreeSlotFor({}, "b"), 0);
    EXPECT_EQ(config.FreeSlotFor({}, "c"), 1);
    // "b" fits both slots, so it moves on to the second once the first is taken, while a second
    // "a" has nowhere to go.
    EXPECT_EQ(config.FreeSlotFor({"b", "", ""}, "b"), 1);
    EXPECT_EQ(config.FreeSlotFor({"a", "", ""}, "a"), std::nullopt);
    EXPECT_EQ(config.FreeSlotFor({"a", "c", ""}, "b"), std::nullopt);
}

TEST(Recipes, OnlyFullSlotsMakeARecipeAndTheFirstThatFitsWins) {
    // "b any" comes before "bd" and asks only for b, so it wins for b and d. With b alone the
    // second slot is empty and nothing matches. The recipe without ingredients never matches, even
    // though it stands first.
    const ItemType8Config config{.Slot1 = {"a", "b", "z"},
                                 .Slot2 = {"c", "d"},
                                 .Receipts = {{"none", {}}, {"ac", {"a", "c"}}, {"b any", {"b"}}, {"bd", {"b", "d"}}}};
    const std::pair<ItemType8Config::Ids, std::string> cases[] = {
        {{"a", "c", ""}, "ac"}, {{"b", "d", ""}, "b any"}, {{"b", "", ""}, ""}, {{"a", "d", ""}, ""}, {{}, ""}};
    for (const auto& [held, target] : cases) {
        const auto* recipe = config.Match(held);
        EXPECT_EQ(recipe ? recipe->Target : "", target);
    }
}

}  // namespace
}  // namespace dwellmix
