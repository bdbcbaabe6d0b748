/*
 * Checks the rules that work on plain records, with no scene: how ids are read, how producers
 * refill and draw their drops, and how lists of items are repaired. Most cases are small tables of
 * inputs and expected results. Tests that draw use the fixture's dice, whose rolls can be loaded
 * in advance, and its one item, which keeps its pity counters from draw to draw.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/records/game_task.h"
#include "tests/support/headless_platform.h"

namespace dwellmix {
namespace {

// GoogleTest builds a new fixture for each test, so neither loaded dice nor spent counters reach
// the next one.
class ItemRules : public testing::Test {
protected:
    HeadlessPlatform device;
    IngameItemData item{"1_2_4"};
};

TEST(Ids, ComeApartAndGoBackTogether) {
    // The text reads chain, type, level. Text that isn't in this form, such as "Coin", gives the
    // default id instead of an error.
    EXPECT_EQ(ItemId::Parse("1023_4_12"), (ItemId{Chain::EventExperience, ItemType::Consumable, 12}));
    EXPECT_EQ(ItemId::Parse("Coin"), ItemId{});
    // The index is x * 9 + y: 3 * 9 + 7 = 34, and back again 62 = 6 * 9 + 8.
    EXPECT_EQ(Point::Parse("3_7").ToArrayIndex(), 34);
    EXPECT_EQ(Point::FromArrayIndex(62), (Point{6, 8}));
    EXPECT_EQ(RoomId::Parse("CH12_ROOM3").BundleName(), "room_12_3");
    EXPECT_EQ(RoomId::FromBundleName("room_12_3").Text(), "CH12_ROOM3");
    const auto sofa = FurnitureId::Parse("CH0_ROOM1_SOFA_2");
    // The slot keeps the room's prefix, and only the last number is split off as the style.
    EXPECT_EQ(sofa.slot, "CH0_ROOM1_SOFA");
    EXPECT_EQ(sofa.style, 2);
}

TEST_F(ItemRules, RechargeCreditsWholePeriodsAndCarriesTheRest) {
    // With a period of 60, 210 elapsed hold three whole periods: 3 * 5 = 15 drops, and the stamp
    // moves 180, leaving 30 to count towards the next. After 600 the stock stops at 4 * 5 = 20,
    // yet the stamp moves on in full. A clock set back changes nothing, a period of 0 counts as 1,
    // and 9e9 periods must not overflow.
    const struct {
        int period;
        double elapsed;
        int stock;
        double stampMoves;
    } cases[] = {{60, 210, 15, 180}, {60, 600, 20, 600}, {60, -500, 0, 0}, {0, 2.5, 10, 2}, {1, 9e9, 20, 9e9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        const ItemDataBase row{.MaxStackSubType = 4,
                               .DropPerStackSubType = 5,
                               .SubTypeRecharge = c.period,
                               .NumberDropPerStack = 5,
                               .MaxStack = 4,
                               .StackRecharge = c.period};
        IngameItemData producer;
        producer.SetCurrentItemCandrop(row, c.elapsed);
        producer.SetCurrentSubTypeItemCandrop(row, c.elapsed);
        EXPECT_EQ(producer.CurrentItemCandrop, c.stock);
        EXPECT_EQ(producer.CurrentSubTypeItemCandrop, c.stock);
        EXPECT_EQ(producer.DropItemTimeStamp, c.stampMoves);
        EXPECT_EQ(producer.SubTypeDropTimeStamp, c.stampMoves);
        // The bool compares as 0 or 1: Stack is 1 as soon as there is any stock, even for 20
        // drops.
        EXPECT_EQ(producer.Stack, c.stock > 0);
    }
}

TEST_F(ItemRules, APityCounterForcesItsDrop) {
    // The counter of "b" allows two draws without it, so the third is forced in spite of its
    // weight of 1, and then the count begins again.
    const ItemDataBase row{.DropItem = {{"a", "99"}, {"b", "1"}}, .DropItemPoint = {{"a", "50"}, {"b", "2"}}};
    std::string drops;
    for (int i = 0; i < 6; ++i) drops += item.GetItemCanDropID(row, device.dice);
    EXPECT_EQ(drops, "aabaab");

    // With both counters spent "b" is the one to drop. It gets its full 2 back, while "a" stands
    // at 49, one below its row's 50.
    item.DropItemPoint = {{"a", "0"}, {"b", "0"}};
    EXPECT_EQ(item.GetItemCanDropID(row, device.dice), "b");
    EXPECT_EQ(item.DropItemPoint, (KeyValues{{"a", "49"}, {"b", "2"}}));
}

TEST_F(ItemRules, ADrawBeyondTheWeightsFallsBackOnlyForTaps) {
    const KeyValues weights{{"a", "30"}, {"b", "30"}};
    const ItemDataBase row{.SubTypeDrop = weights, .DropItem = weights};
    // The weights add up to 60. A 31 is past the 30 of "a" and gives "b"; 75 is past both, and a
    // tap falls back to "a". For the subtype, 60 still belongs to "b", but 75 gives nothing.
    device.dice.Load({31, 75, 60, 75});
    EXPECT_EQ(item.GetItemCanDropID(row, device.dice), "b");
    EXPECT_EQ(item.GetItemCanDropID(row, device.dice), "a");
    EXPECT_EQ(item.GetItemSubTypeCanDropID(row, device.dice), "b");
    EXPECT_EQ(item.GetItemSubTypeCanDropID(row, device.dice), "");
}

TEST(BubbleChance, DependsOnTypeLevelAndTasks) {
    const DoubleBubbleConfig config{.BasePercent = {10, 0, 15, 8}, .PerLevel = {5, 4}, .Max = {30, 20}};
    // Level 3 brings 5 * 3 = 15, and being needed adds 10. Level 9 would come to 55 and stops at
    // 30; "1_2_6" has 4 * 6 = 24 from its level alone and stops at 20. "20_4_2" and "36_4_2"
    // differ only in their chain, which decides between 8 and 0.
    const std::tuple<const char*, bool, int> cases[] = {
        {"3_1_3", true, 25}, {"3_1_3", false, 15}, {"3_1_9", true, 30}, {"1_2_6", true, 20}, {"4_3_1", true, 15},
        {"4_3_1", false, 0}, {"20_4_2", false, 8}, {"36_4_2", true, 0}, {"23_6_1", true, 0}};
    for (const auto& [text, needed, percent] : cases) {
        const auto id = ItemId::Parse(text);
        const ItemDataBase row{.ItemType = id.type, .ItemLevel = id.level, .ItemTypeID = id.chain};
        EXPECT_EQ(row.GetDropDoubleBubblePercent(config, needed), percent) << text;
    }
}

TEST_F(ItemRules, SettlingABoardLosesNothingAndMovesOnlyTheMisplaced) {
    // The stray lies outside the columns 0 to 6, the twin shares its cell with the first "good",
    // and the third has no cell. With 62 good ones that makes 65 items for 63 cells.
    ItemRecords board{NewItem("stray", Point{7, 0}), NewItem("twin", Point{0, 0}), NewItem("nowhere")};
    for (int cell = 0; cell < kBoardCells - 1; ++cell) board.push_back(NewItem("good", Point::FromArrayIndex(cell)));
    ItemRecords queue;

    // The stray takes the one free cell, 62. The twin comes earlier in the list and keeps cell 0,
    // so the "good" there goes to the queue, as does the item without a cell: three changes.
    EXPECT_EQ(SettleBoard(board, queue), 3);

    std::set<int> cells;
    for (const auto& placed : board) cells.insert(placed->Point->ToArrayIndex());
    EXPECT_EQ(cells.size(), 63U);
    EXPECT_EQ(board.size(), 63U);
    EXPECT_EQ(queue.size(), 2U);
    EXPECT_EQ(board[0]->Point, (Point{6, 8}));
    EXPECT_EQ(board[1]->Point, (Point{0, 0}));
}

TEST_F(ItemRules, AnIdThatTheListsRepeatIsRenewedOnAllButTheFirstItemThatHasIt) {
    ItemRecords board{NewItem("3_1_1"), NewItem("3_1_2"), NewItem("3_1_3")};
    ItemRecords inventory{NewItem("4_1_1")};
    ItemRecords queue;
    const std::string first = board[0]->InstanceID;
    const std::string own = board[2]->InstanceID;
    board[1]->InstanceID = first;
    inventory[0]->InstanceID = first;

    // The lists are taken in the order given, so the first board item keeps the id, and the
    // repeats on the board and in the inventory are renewed.
    EXPECT_EQ(RenewRepeatedInstanceIDs({&board, &inventory, &queue}, ""), 2);
    EXPECT_EQ(board[0]->InstanceID, first);
    EXPECT_EQ(board[2]->InstanceID, own);
    const std::set ids{board[0]->InstanceID, board[1]->InstanceID, board[2]->InstanceID, inventory[0]->InstanceID};
    EXPECT_EQ(ids.size(), 4U);
    EXPECT_EQ(board.size() + inventory.size() + queue.size(), 4U);
    // A second pass finds nothing to do, so the repair can run again without changing ids.
    EXPECT_EQ(RenewRepeatedInstanceIDs({&board, &inventory, &queue}, ""), 0);
}

TEST_F(ItemRules, TheChestThatIsUnlockingKeepsItsIdFromAnEarlierItemThatHasItToo) {
    ItemRecords board{NewItem("3_1_1"), NewItem("23_6_1"), NewItem("23_6_1")};
    const std::string chest = board[1]->InstanceID;
    for (const ItemRecord& item : board) item->InstanceID = chest;
    // Being first in the list would favour the item before it, and the third has the same item id.
    // The unlocking state is what singles out this one as the owner of the id passed below.
    board[1]->UnlockStart = UnlockState::Unlocking;

    EXPECT_EQ(RenewRepeatedInstanceIDs({&board}, chest), 2);
    EXPECT_NE(board[0]->InstanceID, chest);
    EXPECT_EQ(board[1]->InstanceID, chest);
    EXPECT_NE(board[2]->InstanceID, chest);
}

TEST_F(ItemRules, ANewRoomWaitsForItsLevelButAFurnitureTaskDoesNot) {
    // Requirement "1" names a task that must be done, "2" the level to reach. Either one missing
    // measures 0.
    GameTask task{.TaskID = "0_4_1", .TaskType = TaskType::NewRoom, .UnlockRequirements = {{"1", "0_1_1"}, {"2", "7"}}};
    EXPECT_EQ(MeasureTask(task, {}, {"0_1_1"}, 6).value, 0);
    EXPECT_EQ(MeasureTask(task, {}, {}, 7).value, 0);
    EXPECT_EQ(MeasureTask(task, {}, {"0_1_1"}, 7).value, kTaskReady);
    // For any other type of task the level is left out, so level 1 is enough.
    task.TaskType = {};
    EXPECT_EQ(MeasureTask(task, {}, {"0_1_1"}, 1).value, kTaskReady);
}

}  // namespace
}  // namespace dwellmix
