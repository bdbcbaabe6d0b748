/*
 * Plays on a whole board through the fixture: items and save fields are set first, Open starts the
 * board from them, and then taps, drags and passing time change it. Results are read from the item
 * records, the save on disk, the effects on screen and `above->asked`, which lists what the board
 * requested from outside. The first tap on an item only selects it, so the tap counts here are
 * usually one higher than the number of drops.
 */
#include "tests/board/board_test.h"

namespace dwellmix {
namespace {

using enum ITEM_STATUS;
using testing::ElementsAre;

struct Tapping : BoardTest {};
struct Timers : BoardTest {};

TEST_F(Tapping, AProducerDropsItsScriptFirstForEnergyAsFastAsItIsTapped) {
    save.ListInitItemIDs = {{"1_2", {"9_1_1", "9_1_2"}}};
    save.Energy = 3;
    Put("1_2_4", {3, 3});
    Open();
    const int stock = RecordAt({3, 3})->CurrentItemCandrop;
    TapCell({3, 3});
    EXPECT_EQ(Data().IIDOnBoard.size(), 1);

    // Energy for three drops and four taps: the first two drops follow the script, the third comes
    // from the producer's own table, and the fourth tap asks for energy instead. The cells fill in
    // the order of NearestCell, beginning at {4, 3}.
    TapCell({3, 3}, 4);
    EXPECT_EQ(IdAt({4, 3}), "9_1_1");
    EXPECT_EQ(IdAt({4, 4}), "9_1_2");
    EXPECT_THAT(IdAt({3, 4}), testing::MatchesRegex("[34]_1_[12]"));
    EXPECT_EQ(RecordAt({3, 3})->CurrentItemCandrop, stock - 3);
    EXPECT_EQ(analytics.Count("spend_energ"), 3);
    EXPECT_THAT(above->asked, ElementsAre("buy energy"));
}

TEST_F(Tapping, OnlyTheFirstScriptOfAProducerCounts) {
    // The first entry has nothing to drop, and it still hides the second one. The drop is
    // therefore an ordinary one, and the second script keeps its id.
    save.ListInitItemIDs = {{"1_2", {}}, {"1_2", {"9_1_1"}}};
    Put("1_2_4", {3, 3});
    Open();
    TapCell({3, 3}, 2);
    EXPECT_THAT(IdAt({4, 3}), testing::MatchesRegex("[34]_1_[12]"));
    EXPECT_THAT(Data().ListInitItemIDs[1].DropIDs, ElementsAre("9_1_1"));
}

TEST_F(Tapping, AFullBoardCostsNothingAndSuggestsTheInventory) {
    Put("1_2_4", {3, 3});
    FillBoard();
    Open();
    TapCell({3, 3}, 2);
    // The full board is noticed before anything is paid, so the energy is still 100.
    EXPECT_EQ(Data().Energy, 100);
    EXPECT_THAT(above->asked, ElementsAre("inventory hint"));
}

TEST_F(Tapping, BoxesGoWhenEmptyAndOnlySomeCostEnergy) {
    Put("30_5_1", {1, 1});
    Put("21_7_1", {5, 6});
    Open();
    TapCell({1, 1}, 6);
    EXPECT_EQ(IdAt({1, 1}), "");
    EXPECT_EQ(RecordAt({2, 1})->ITEM_STATUS, COBWEBBED);
    EXPECT_TRUE(IsShown("InfoBar/Introduce"));
    TapCell({5, 6}, 6);
    // Each box gives five drops after the selecting tap and then goes, which leaves 5 + 5 items.
    // Only five energy are spent, so one of the two boxes drops for free.
    EXPECT_EQ(Data().IIDOnBoard.size(), 10);
    EXPECT_EQ(Data().Energy, 95);
}

TEST_F(Tapping, AnEmptyProducerMayTurnIntoAnotherItem) {
    Put("30_5_1", {1, 1});
    Open();
    // The row is changed after the board has opened, so the successor has to be read when the
    // stock runs out. The selection stays on the cell, and the info bar names the new item.
    DataController::Instance().ItemDataBases.FindToChange("30_5_1")->DropItemLastID = "3_1_3";
    TapCell({1, 1}, 6);
    EXPECT_EQ(IdAt({1, 1}), "3_1_3");
    EXPECT_EQ(TextOf("InfoBar/Name"), "Hammer");
}

TEST_F(Tapping, CurrencyPaysOnTheSecondTapByItsLevel) {
    SetPackaged("tables/Item_Data.json", R"([
        {"ID": "20_4_3", "ItemType": 4, "ItemTypeID": 20}, {"ID": "22_4_2", "ItemType": 4, "ItemTypeID": 22},
        {"ID": "35_4_4", "ItemType": 4, "ItemTypeID": 35}, {"ID": "36_4_5", "ItemType": 4, "ItemTypeID": 36},
        {"ID": "35_4_9", "ItemType": 4, "ItemTypeID": 35}])");
    int column = 0;
    for (const char* id : {"20_4_3", "22_4_2", "35_4_4", "36_4_5", "35_4_9"}) Put(id, {0, column++});
    Open();
    while (column-- > 0) TapCell({0, column}, 2);
    // The loop taps from the last column to the first, so the payments come in the reverse order
    // of placing. Five items are used for four payments: one pays nothing and still leaves the
    // board.
    EXPECT_THAT(above->asked, ElementsAre("experience 50", "gems 20", "energy 6", "coins 8"));
    EXPECT_TRUE(Data().IIDOnBoard.empty());
    std::erase_if(log.errors, [](const std::string& error) { return error.starts_with("Missing text"); });
}

TEST_F(Timers, OneChestUnlocksAtATimeAndATimeSkipOpensIt) {
    Put("23_6_2", {0, 0});
    Put("23_6_1", {0, 8});
    Put("27_4_1", {6, 0});
    Open();
    // A locked chest drops nothing however often it is tapped, and the arrow is asked for only
    // once.
    TapCell({0, 0}, 8);
    EXPECT_THAT(above->asked, ElementsAre("arrow"));
    Tap("BtnOpenChest");
    TapCell({0, 8});
    EXPECT_FALSE(IsShown("BtnOpenChest") || IsShown(ItemAt({0, 8}).effects->CanOpenChest));
    EXPECT_TRUE(IsShown(ItemAt({0, 0}).effects->Clock));

    // Selecting and using the time skip ends the unlocking, which frees the other chest to be
    // opened.
    TapCell({6, 0}, 2);
    EXPECT_EQ(Data().CurrentUnlockChest, "");
    EXPECT_TRUE(IsShown(ItemAt({0, 8}).effects->CanOpenChest));
    TapCell({0, 0}, 8);
    // One tap selects and seven drop, which empties the chest and removes it. Those seven and the
    // other chest make 8.
    EXPECT_EQ(Data().IIDOnBoard.size(), 8);
    EXPECT_EQ(Data().Energy, 100);
}

TEST_F(Timers, AClockSetBackLeavesAnUnlockingChestItsClockFull) {
    Put("23_6_2", {0, 0});
    Open();
    TapCell({0, 0});
    Tap("BtnOpenChest");
    Wait(2);
    // The unlocking now seems to start in the future. The chest must neither open nor lose its
    // state, and the mask stays at 1 instead of going beyond it.
    GoAway(-600);
    Wait(1);
    EXPECT_EQ(RecordAt({0, 0})->UnlockStart, UnlockState::Unlocking);
    EXPECT_TRUE(IsShown(ItemAt({0, 0}).effects->Clock));
    EXPECT_FLOAT_EQ(ItemAt({0, 0}).effects->ClockMask->fill, 1);
}

TEST_F(Timers, WhatTheClockRestocksIsOnDiskAtTheEndOfItsFrame) {
    constexpr int kPeriod = 90;
    // The stamp makes the restock due in 2 seconds, so it falls within the wait of 3.
    Put("1_2_5", {4, 4})->DropItemTimeStamp = clock.Now().Stamp() - kPeriod + 2;
    Open();
    DataController::Instance().SaveData(false);
    Wait(3);
    // A copy, because Kill ends the board that owns the record. The check for a stock above 0
    // keeps the comparison from passing on an empty producer.
    const IngameItemData played = *RecordAt({4, 4});
    ASSERT_GT(played.CurrentItemCandrop, 0);
    // Long before the board's next periodic save.
    Kill();
    const IngameItemData kept = *ReadSave().IIDOnBoard.at(0);
    EXPECT_EQ(std::tuple(kept.CurrentItemCandrop, kept.DropItemTimeStamp),
              std::tuple(played.CurrentItemCandrop, played.DropItemTimeStamp));
}

TEST_F(Timers, ABubbleBurstsAfterAMinuteEvenInTheHand) {
    Put("3_1_3", {0, 0}, DOUBLE_BUBBLE);
    Open();
    Wait(55);
    EXPECT_EQ(IdAt({0, 0}), "3_1_3");
    PressAt(Where({0, 0}));
    MoveTo(Where({0, 2}));
    // 55 and 6 seconds make 61, so the bubble bursts while it is held. Release then puts down what
    // it has become.
    Wait(6);
    MoveTo(Where({0, 4}));
    Release();
    EXPECT_EQ(IdAt({0, 4}), "20_4_2");
    EXPECT_EQ(audio.Count("sfx_bubble_break"), 1);
}

TEST_F(Timers, AHiddenBoardLetsABubbleBurstQuietlyWhenItIsShown) {
    Put("3_1_3", {0, 0}, DOUBLE_BUBBLE);
    Open();
    Board().HideGameBoard();
    Wait(70);
    EXPECT_EQ(IdAt({0, 0}), "3_1_3");
    Board().InitGameBoard();
    // The overdue burst happens once the board runs again, in the bubble's own cell and without
    // the sound.
    Step(2);
    EXPECT_EQ(IdAt({0, 0}), "20_4_2");
    EXPECT_EQ(Data().IIDOnBoard.size(), 1);
    EXPECT_EQ(audio.Count("sfx_bubble_break"), 0);
}

TEST_F(Timers, ReopeningGivesTheSameBoardWithItsTimersCaughtUp) {
    Put("1_2_4", {0, 0})->DropItemTimeStamp = clock.Now().Stamp();
    Put("23_6_1", {0, 4});
    Put("3_1_1", {3, 3});
    Open();
    TapCell({0, 4});
    Tap("BtnOpenChest");
    DragCell({3, 3}, {5, 5});
    // After 140 seconds the chest is still unlocking. The 200 more, spent with the game closed,
    // finish it and fill its stock of 5.
    Reopen(140);
    EXPECT_EQ(IdAt({5, 5}), "3_1_1");
    EXPECT_EQ(RecordAt({0, 0})->CurrentItemCandrop, 20);
    EXPECT_EQ(RecordAt({0, 4})->UnlockStart, UnlockState::Unlocking);
    Reopen(200);
    EXPECT_EQ(RecordAt({0, 4})->CurrentItemCandrop, 5);
    EXPECT_EQ(Data().CurrentUnlockChest, "");
}

TEST_F(Timers, AutomaticDropsWaitForRoom) {
    Put("2_2_5", {0, 0});
    Put("3_1_1", {0, 1});
    Put("4_1_1", {1, 0});
    Open();
    // In the corner only {1, 1} is free beside the producer, so one drop is made and the next
    // waits, although the rest of the board is empty. Moving the item from {0, 1} lets it out
    // there.
    Wait(1);
    EXPECT_EQ(audio.Count("sfx_spawn_auto"), 1);
    DragCell({0, 1}, {5, 5});
    EXPECT_THAT(IdAt({0, 1}), testing::StartsWith("5_1_"));
    EXPECT_EQ(RecordAt({0, 0})->CurrentSubTypeItemCandrop, 2);
}

TEST_F(Timers, TheHintWobblesOnePairOnly) {
    Put("7_1_5", {0, 0});
    Put("7_1_5", {0, 2});
    Put("5_1_6", {4, 4}, COBWEBBED);
    Open();
    const auto wobbles = [](Point cell) { return ItemAt(cell).effects->animator->CurrentState() == "ItemMergeOn"; };
    Wait(6);
    EXPECT_TRUE(wobbles({0, 0}) && wobbles({0, 2}));
    // The new item pairs with the cobwebbed one, and a pair that clears a cobweb ranks above the
    // plain pair. The hint moves over, and the old pair must stop.
    Board().SpawnItemController("5_1_6", *Board().GetItemHolder({6, 6}), {}, NONE);
    Wait(6);
    EXPECT_TRUE(wobbles({6, 6}) && wobbles({4, 4}));
    EXPECT_FALSE(wobbles({0, 0}) || wobbles({0, 2}));
}

TEST_F(Timers, ADragEndsTheHintOfWhatHasNothingToDropByItself) {
    for (const Point cell : {Point{0, 0}, Point{0, 2}}) {
        const auto producer = Put("2_2_5", cell);
        // Both stamps start now, so no automatic drop falls into the test and touches the
        // animation. Only the drag can end the hint.
        producer->DropItemTimeStamp = producer->SubTypeDropTimeStamp = clock.Now().Stamp();
    }
    Put("3_1_1", {5, 5});
    Open();
    const auto clip = [](Point cell) { return ItemAt(cell).effects->animator->CurrentState(); };
    Wait(6);
    ASSERT_EQ(clip({0, 0}), "ItemMergeOn");
    DragCell({5, 5}, {6, 6});
    Run(0.1F);
    EXPECT_NE(clip({0, 0}), "ItemMergeOn");
    EXPECT_NE(clip({0, 2}), "ItemMergeOn");
}

TEST_F(Timers, TheBoardKeepsSavingAndPushesOnlyOnceHidden) {
    Put("3_1_1", {0, 0});
    Open();
    Wait(600);
    DragCell({0, 0}, {1, 1});
    Wait(11);
    EXPECT_EQ(ReadSave().IIDOnBoard[0]->Point, (Point{1, 1}));
    EXPECT_EQ(above->cloudPushes, 0);

    PressAt(Where({1, 1}));
    MoveTo(Where({2, 2}));
    const double saved = ReadSave().SaveTime;
    // Nothing is saved while an item is in the hand, so SaveTime stands still for longer than the
    // save that came within 11 seconds above.
    Wait(25);
    EXPECT_EQ(ReadSave().SaveTime, saved);
    Release();
    Board().HideGameBoard();
    Wait(60);
    EXPECT_EQ(above->cloudPushes, 1);
}

TEST_F(Timers, EnergyComesByWholePeriodsUpToTheMaximum) {
    save.Energy = 97;
    Open();
    Data().EnergyTimeStamp = GameClock() - 130;
    // 130 seconds give one point, 97 to 98. The tick that adds it still shows 00:00, and the next
    // one shows the time to the following point. The 1000 seconds taken off later are worth more
    // than the two points left, but the energy stops at 100 and the countdown goes blank.
    Board().OnTick();
    EXPECT_EQ(Data().Energy, 98);
    EXPECT_EQ(above->energyCountdown, "00:00");
    Board().OnTick();
    EXPECT_EQ(above->energyCountdown, "02:00");
    Data().EnergyTimeStamp -= 1000;
    Wait(3);
    EXPECT_EQ(Data().Energy, 100);
    EXPECT_EQ(above->energyCountdown, "");
}

}  // namespace
}  // namespace dwellmix
