/*
 * Calls the board's rules for cells, hints, merged stock and prices directly and compares their
 * answers with fixed values. No board is opened, so a failure points at the rule itself. The
 * larger tests keep their cases in a table whose `why` is printed when a case fails.
 */
#include <gmock/gmock.h>

#include "board/rules/cells.h"
#include "board/rules/item_prices.h"
#include "board/rules/item_stock.h"
#include "board/rules/merge_hint.h"
#include "tests/support/headless_platform.h"

namespace dwellmix {
namespace {

using testing::ElementsAre;

CellSet Only(std::initializer_list<Point> points) {
    CellSet cells;
    for (const Point point : points) cells.set(point.ToArrayIndex());
    return cells;
}

TEST(Cells, TheNearestIsFoundRingByRingFromBelow) {
    CellSet free;
    free.set();
    std::vector<Point> order;
    // Each cell found leaves the set at once, so the next call must return the next nearest. Eight
    // answers go round {3, 4}, and the ninth opens the second ring. The start is marked free too,
    // yet it is never an answer.
    for (int i = 0; i < 9; ++i) free.reset(order.emplace_back(*NearestCell(free, {3, 4})).ToArrayIndex());
    EXPECT_THAT(order, ElementsAre(Point{4, 4}, Point{4, 5}, Point{3, 5}, Point{2, 5}, Point{2, 4}, Point{2, 3},
                                   Point{3, 3}, Point{4, 3}, Point{5, 4}));

    // Both cells lie in the fourth ring, 3 away in X and 4 in Y, so only the order within a ring
    // decides.
    EXPECT_EQ(NearestCell(Only({{0, 0}, {6, 8}}), {3, 4}), (Point{6, 8}));
    EXPECT_EQ(NearestCell(Only({{3, 4}}), {3, 4}), std::nullopt);
}

TEST(Cells, EveryCellIsReachedFromEveryOther) {
    for (int from = 0; from < kBoardCells; ++from) {
        for (int to = 0; to < kBoardCells; ++to) {
            const Point free = Point::FromArrayIndex(to);
            if (from != to) {
                ASSERT_EQ(NearestCell(Only({free}), Point::FromArrayIndex(from)), free);
            }
        }
    }
}

TEST(MergeHint, ChoosesTheMostUsefulPair) {
    // The third value tells whether the item can be dragged, and the first index of a HintPair is
    // the one to drag. In the tie, a wins with {0, 3} although the pair of b is complete sooner,
    // at index 2.
    const struct {
        const char* why;
        std::vector<HintCandidate> items;
        std::optional<HintPair> pair;
    } cases[] = {
        {"no equals", {{"a"}, {"b"}}, std::nullopt},
        {"only cobwebs", {{"a", 1000, false}, {"a", 1000, false}}, std::nullopt},
        {"a tie goes to the first id", {{"a"}, {"b"}, {"b"}, {"a"}}, HintPair{0, 3}},
        {"next to a carton", {{"a"}, {"a"}, {"b"}, {"b", 1000}}, HintPair{3, 2}},
        {"the free one is dragged", {{"a"}, {"a"}, {"a", 1000, false}}, HintPair{0, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseHint(c.items), c.pair) << c.why;
}

TEST(MergeHint, CobwebsAndCartonsAtASideEachCountOnce) {
    const HeadlessPlatform platform;
    const ItemRecords board{NewItem("a", Point{1, 1}, ITEM_STATUS::COBWEBBED), NewItem("a", Point{0, 0}),
                            NewItem("a", Point{2, 3}), NewItem("b", Point{0, 1}, ITEM_STATUS::SEAL_CARTON),
                            NewItem("b", Point{1, 2}, ITEM_STATUS::SEAL_CARTON)};
    // 1000 for its own cobweb and 1000 for the two cartons beside it together. The item at {2, 3}
    // gets nothing, as the carton at {1, 2} touches it only at a corner.
    EXPECT_EQ(HintPriority(*board[0], board), 2000);
    EXPECT_EQ(HintPriority(*board[1], board), 1000);
    EXPECT_EQ(HintPriority(*board[2], board), 0);
}

TEST(MergedStock, StartsFreshOrPoolsWholeStacks) {
    using enum ItemType;
    const HeadlessPlatform platform;
    const struct {
        const char* why;
        ItemType from, into;
        int perStackBefore, dragged, target;
        bool isBeginner;
        int stacks, drops, subTypeDrops;
    } cases[] = {
        {"a beginner's first", Plain, TimedProducer, 0, 0, 0, true, 1, 2, 5},
        {"from plain", Plain, TimedProducer, 0, 0, 0, false, 1, 4, 5},
        {"a box starts full", Plain, RefillingProducer, 0, 0, 0, true, 3, 12, 5},
        {"pooled", TimedProducer, TimedProducer, 3, 3, 4, false, 2, 8, 10},
        {"never empty", TimedProducer, TimedProducer, 3, 0, 1, false, 1, 4, 0},
        {"beyond the maximum", TimedProducer, TimedProducer, 3, 9, 9, false, 6, 24, 30},
        {"nothing to divide by", TimedProducer, TimedProducer, 0, 5, 5, false, 1, 4, 5},
    };
    // Pooled: 3 + 4 drops at 3 a stack make 2 whole stacks, which the new row turns into 8 and 10.
    // With only 1 left, the stacks are raised from 0 to 1 but the sub-type drops stay at 0. The
    // pool may pass MaxStack: 18 at 3 a stack gives 6.
    for (const auto& c : cases) {
        const ItemDataBase before{
            .ItemType = c.from, .DropPerStackSubType = c.perStackBefore, .NumberDropPerStack = c.perStackBefore};
        const ItemDataBase row{
            .ItemType = c.into, .SubType = 1, .DropPerStackSubType = 5, .NumberDropPerStack = 4, .MaxStack = 3};
        IngameItemData dragged, target, result;
        dragged.CurrentItemCandrop = dragged.CurrentSubTypeItemCandrop = c.dragged;
        target.CurrentItemCandrop = target.CurrentSubTypeItemCandrop = c.target;
        StockMergedItem(result, row, {dragged, target, before}, c.isBeginner, 500);
        EXPECT_EQ(std::tuple(result.Stack, result.CurrentItemCandrop, result.CurrentSubTypeItemCandrop,
                             result.DropItemTimeStamp),
                  std::tuple(c.stacks, c.drops, c.subTypeDrops, 500))
            << c.why;
    }
}

TEST(Prices, RoundDownButAreNeverFree) {
    EXPECT_EQ(BubblePrice({.Cost = 10}), 1);
    EXPECT_EQ(BubblePrice({.Cost = 130}), 5);
    EXPECT_EQ(CobwebPrice({.Cost = 20}), 7);
    EXPECT_EQ(CobwebPrice({.Cost = 130}), 35);
    // 450 * 12 / 600 is exactly 9, while 30 * 12 / 600 is 0.6 and is raised to 1. An overdue time
    // and a period of 0 also cost 1.
    EXPECT_EQ(SpeedUpPrice(450, 600, 12), 9);
    EXPECT_EQ(SpeedUpPrice(30, 600, 12), 1);
    EXPECT_EQ(SpeedUpPrice(-900, 600, 12), 1);
    EXPECT_EQ(SpeedUpPrice(30, 0, 12), 1);
    EXPECT_THAT(
        (std::vector{VideoSpeedUpShare(19), VideoSpeedUpShare(20), VideoSpeedUpShare(40), VideoSpeedUpShare(41)}),
        ElementsAre(0.25, 0.166, 0.166, 0.125));
}

}  // namespace
}  // namespace dwellmix
