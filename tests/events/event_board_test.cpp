/*
 * Plays the event's merge board through pointer input and compares the live records, the item
 * views with their rigs, and the save read back from storage. A test first arranges records and
 * save fields, then calls Open, and may restart the game with Reopen or Kill and Start to see what
 * was kept. Event() is the event's own state while Data() is the player's, so several tests check
 * both to show that one does not leak into the other. The last fixture repeats a single entry
 * check for several events.
 */
#include <gtest/gtest.h>

#include "events/board/item_in_queue_event_controller.h"
#include "events/hud/ui_event_controller.h"
#include "foundation/assets/resource_helper.h"
#include "tests/support/event_game.h"

namespace dwellmix {
namespace {

using enum ITEM_STATUS;
using Ids = std::vector<std::string>;

class EventBoardTest : public testing::Test, public EventGame {
protected:
    GameDataEvent* event = nullptr;

    // The first call prepares event 1 and keeps the pointer, and later calls add to the same
    // event, so a test using this helper is tied to event 1. The returned record lets a test set
    // further fields before Open. The namespace is spelled out below because this member hides the
    // free function of the same name.
    ItemRecord Put(std::string id, Point cell, ITEM_STATUS status = NONE) {
        if (!event) event = &Prepare(1);
        return dwellmix::Put(*event, std::move(id), cell, status);
    }

    // An item without a skeleton gives "no rig" instead of a null, so callers can compare strings
    // for any occupied cell.
    static std::string ClipAt(Point cell) {
        const Rig* rig = ItemAt(cell).effects->SkeletonGraphic();
        return rig ? rig->CurrentClip() : "no rig";
    }

    void TearDown() override { EXPECT_EQ(log.errors, Ids{}); }
};

TEST_F(EventBoardTest, TheBakeryIsPlayedFromItsFirstMergeToItsFirstBakeThroughRestarts) {
    constexpr Point kPantry{2, 2}, kOven{4, 6};
    Open(1);
    EXPECT_EQ(audio.music, "music_event");
    Screenshot("event_board_1");
    DragCell({3, 4}, {3, 3});
    DragCell({3, 3}, {3, 5});
    DragCell({3, 5}, {3, 2});
    Reopen(5);

    TapCell(kPantry, 3);
    // Three taps cost two energy, so one of them is free. The later tap that empties the finished
    // oven costs one more, which gives the MAX_ENERGY - 3 checked there.
    EXPECT_EQ(Data().Energy, GameData::MAX_ENERGY - 2);
    DragCell({3, 4}, {3, 6});
    DragCell({3, 6}, kOven);
    DragCell({3, 3}, kOven);
    Reopen(5);
    // Slots 1 and 2 were filled before the restart and must survive it. Slot 0 stays an empty
    // string, so a slot's position is kept and the next drag can complete the recipe.
    EXPECT_EQ(RecordAt(kOven)->Type8SlotIDs, (Ids{"", "1003_1_2", "1004_1_1"}));
    EXPECT_EQ(ClipAt(kOven), "idle");
    TapCell(kOven);
    Screenshot("event_recipe_slots");

    DragCell({3, 2}, kOven);
    EXPECT_EQ(ClipAt(kOven), "lvl1");
    // The last ingredient starts the bake at once: the oven's record changes its ID and the
    // ingredient is gone. Both are read from the save without a Wait, so the change has to be
    // stored as part of the move.
    EXPECT_EQ(CountFreeItems(ReadSave().CurrentGameEvent->IIDOnBoard, "1008_9_73"), 1);
    EXPECT_EQ(CountFreeItems(ReadSave().CurrentGameEvent->IIDOnBoard, "1002_1_4"), 0);
    TapCell(kOven);
    EXPECT_FALSE(EventData().HasItem("1011_1_1"));
    Screenshot("event_oven_baking");
    Wait(8);
    EXPECT_EQ(ClipAt(kOven), "lvl2");
    EXPECT_EQ(audio.Count("sfx_oven_complete"), 1);
    Screenshot("event_oven_done");

    TapCell(kOven);
    EXPECT_EQ(Data().Energy, GameData::MAX_ENERGY - 3);
    EXPECT_EQ(IdAt(kOven), "1008_8_1");
    EXPECT_EQ(ClipAt(kOven), "idle");
    EXPECT_EQ(EventData().IsCompleteTask("1_6_1"), kTaskReady);
    EXPECT_TRUE(Board().GetItemControllerByItemID("1011_1_1")->TaskRequired());
    // The energy spent above belongs to the player, but the event must neither report it under
    // this name nor put records on the home board.
    EXPECT_EQ(analytics.Count("spend_energ"), 0);
    EXPECT_TRUE(Data().IIDOnBoard.empty());
}

TEST_F(EventBoardTest, TheSeasonsStoveTakesTwoIngredientsAndCooksWhileTheGameIsClosed) {
    constexpr Point kStove{2, 2};
    Open(kSeason);
    EXPECT_EQ(audio.music, "music_season");
    DragCell({3, 4}, {3, 3});
    DragCell({3, 3}, {3, 2});
    DragCell({3, 2}, kStove);
    // Slots count from zero. One ingredient is in, so Slot1 still offers its info button, and
    // Slot2 is not shown because this stove takes only two.
    EXPECT_TRUE(IsShown("Slot1/BtnSlotInfo"));
    EXPECT_FALSE(IsShown("Slot2/BtnSlotInfo"));
    Screenshot("event_board_season");

    DragCell({4, 2}, kStove);
    // The clock moves while no game is running, so the bake can only be found finished if its
    // progress is worked out from stored time and not from frames.
    Kill();
    clock.Advance(60);
    Start();
    EnterHome(*this);
    Enter(kSeason);
    EXPECT_EQ(ClipAt(kStove), "lvl2");
    TapCell(kStove, 2);
    EXPECT_EQ(EventData().IsCompleteTask("102_6_1"), kTaskReady);
}

TEST_F(EventBoardTest, AMergeOpensAWholeSealedGroupButStopsAtACarton) {
    Put("1002_1_1", {3, 0});
    Put("1002_1_1", {3, 1});
    Put("1003_1_1", {3, 2}, SEAL_TO_NONE);
    const auto pantry = Put("1001_2_1", {3, 3}, SEAL_TO_NONE);
    Put("1008_8_1", {2, 3}, SEAL_TO_NONE);
    Put("1004_1_1", {3, 4}, SEAL_CARTON);
    Put("20_4_1", {3, 5}, SEAL_TO_NONE);
    Open(1);
    TapCell({3, 5});
    EXPECT_FALSE(IsShown("InfoBar/BtnSell2"));

    // The merge lands on {3, 1}, next to the sealed {3, 2}. Opening spreads from there to {3, 3}
    // and on to {2, 3}, although neither touches the merge. The carton at {3, 4} only becomes
    // cobwebbed and passes nothing on, so {3, 5} behind it stays sealed.
    DragCell({3, 0}, {3, 1});
    const std::pair<Point, ITEM_STATUS> expected[] = {
        {{3, 2}, NONE}, {{3, 3}, NONE}, {{2, 3}, NONE}, {{3, 4}, COBWEBBED}, {{3, 5}, SEAL_TO_NONE}};
    for (const auto& [cell, status] : expected) EXPECT_EQ(RecordAt(cell)->ITEM_STATUS, status) << IdAt(cell);
    // An opened item must come with a full stack of drops, as its data row gives it.
    EXPECT_EQ(RecordAt({3, 3})->CurrentItemCandrop, EventData().GetItemDataBase(pantry->ID)->NumberDropPerStack);
    EXPECT_EQ(ClipAt({2, 3}), "idle");
}

TEST_F(EventBoardTest, NothingMergesOntoASealedTwinOrPushesItAside) {
    Put("1002_1_1", {0, 0});
    Put("1002_1_1", {3, 3}, SEAL_TO_NONE);
    Open(1);
    // A refused merge must not fall back to a swap either: the dragged item returns to its cell
    // and the sealed one keeps its status.
    DragCell({0, 0}, {3, 3});
    EXPECT_EQ(IdAt({0, 0}), "1002_1_1");
    EXPECT_EQ(RecordAt({3, 3})->ITEM_STATUS, SEAL_TO_NONE);
}

TEST_F(EventBoardTest, WhatNoSlotWantsIsSwappedAndACobwebbedOvenStillTakesIngredients) {
    Put("1008_8_1", {0, 0})->Type8SlotIDs = {"1002_1_4", "", ""};
    Put("1002_1_4", {0, 1});
    Put("1008_8_1", {5, 5}, COBWEBBED);
    Put("1003_1_2", {5, 6}, DOUBLE_BUBBLE)->BubbleTimeStamp = clock.Now().Stamp();
    Open(1);
    // Slot 0 of this oven already holds a 1002_1_4 and no other slot lists it, so the two items
    // trade cells. The next drag therefore picks the ingredient up from {0, 0}.
    DragCell({0, 1}, {0, 0});
    EXPECT_EQ(IdAt({0, 0}), "1002_1_4");
    DragCell({5, 6}, {5, 5});
    DragCell({0, 0}, {5, 5});
    EXPECT_EQ(RecordAt({5, 5})->Type8SlotIDs, (Ids{"1002_1_4", "", ""}));
    // Four items were placed and one went into the cobwebbed oven, which leaves three. The bubble
    // dragged there first was not taken in, or its slot would be filled too.
    EXPECT_EQ(Event().IIDOnBoard.size(), 3U);
    EXPECT_EQ(Board().ItemControllers.size(), 3U);
}

TEST_F(EventBoardTest, AnIngredientTakenBackGoesToAFreeCellOrElseToTheEventsQueue) {
    Put("1008_8_1", {0, 0})->Type8SlotIDs = {"1002_1_4", "1003_1_2", ""};
    // Filling from index 2 leaves {0, 1} as the only free cell. The first ingredient removed goes
    // there, and the second finds the board full and has to be queued.
    for (int index = 2; index < kBoardCells; ++index) Put("1011_1_1", Point::FromArrayIndex(index));
    Open(1);
    TapCell({0, 0});
    Tap("Slot0/BtnRemoveSlot");
    Tap("Slot1/BtnRemoveSlot");
    EXPECT_EQ(IdAt({0, 1}), "1002_1_4");
    EXPECT_FALSE(IsShown("BtnRemoveSlot"));
    EXPECT_TRUE(Data().ListItemInQueue.empty());

    Reopen(0);
    EXPECT_EQ(RecordAt({0, 0})->Type8SlotIDs, (Ids{"", "", ""}));
    // Putting the first ingredient back empties {0, 1} again, which gives the queued one a cell to
    // land on.
    DragCell({0, 1}, {0, 0});
    Tap("BtnQueue");
    EXPECT_EQ(IdAt({0, 1}), "1003_1_2");
    // The placed item is not chosen, and the bar no longer describes the recipe left behind.
    EXPECT_EQ(Board().CurrentSelectedItem.Get(), nullptr);
    EXPECT_EQ(EventInfoDetailController::InPlay().Shown(), nullptr);
    Screenshot("event_queue_placed");
}

TEST_F(EventBoardTest, ThePanelShowsARecipeForAProductAChainOtherwiseAndWhatASlotAccepts) {
    Put("1012_1_1", {0, 0});
    Put("1003_1_2", {0, 1});
    Put("1008_8_1", {0, 2});
    Open(1);
    // A chain panel left open by the previous call is closed first and given a second to go, since
    // it would otherwise lie over the cell to be tapped.
    const auto look = [&](Point cell, const char* button, const char* shot) {
        if (IsShown("ChainPanel")) Tap("ChainPanel/Close");
        Wait(1);
        TapCell(cell);
        Tap(button);
        Wait(1);
        Screenshot(shot);
    };
    look({0, 0}, "InfoBar/BtnInfo", "event_recipe_panel");
    EXPECT_EQ(TextOf("Receipts/Ingredient2/Name"), Translate("name_1004_1_4"));
    EXPECT_FALSE(IsShown("Receipts/Ingredient3"));
    EXPECT_FALSE(IsShown("ChainPanel/Normal"));

    look({0, 2}, "Slot1/BtnSlotInfo", "event_slot_panel");
    EXPECT_EQ(Find("ChainPanel/Levels").GetAllInChildren<ListItemInfoItemController>().size(), 2U);
    EXPECT_FALSE(IsShown("Receipts"));
    look({0, 1}, "InfoBar/BtnInfo", "event_chain_panel");
    EXPECT_EQ(Find("ChainPanel/Levels").GetAllInChildren<ListItemInfoItemController>().size(), 4U);
}

TEST_F(EventBoardTest, AnEmptySlotWhosePictureIsMissingShowsTheFirstItemItTakes) {
    Put("1008_8_1", {0, 2});
    Open(1);
    // The loaded recipe is changed after Open and before the tap, so the slots are drawn from it.
    // The three icons cover a picture that exists, a name without a picture, and no name at all.
    // The last two fall back to the first item the slot takes.
    ItemType8Config& recipe = EventData().ItemType8Configs.front();
    recipe.Slot1Icon = "1003_1_4";
    recipe.Slot2Icon = "no_such_picture";
    recipe.Slot3Icon.clear();
    TapCell({0, 2});
    const auto picture = [&](int slot) {
        return Find<Image>("Slot" + std::to_string(slot) + "/BtnSlotInfo/Icon").sprite->Name();
    };
    EXPECT_EQ(picture(0), "icon_1003_1_4");
    EXPECT_EQ(picture(1), "icon_1003_1_2");
    EXPECT_EQ(picture(2), "icon_1004_1_1");
}

TEST_F(EventBoardTest, NoMergeIsHintedWhileAnItemIsHeld) {
    Put("1003_1_1", {0, 0});
    Put("1003_1_1", {0, 1});
    Put("1004_1_1", {6, 8});
    Open(1);
    PressAt(Where({6, 8}));
    MoveTo(Where({5, 8}));
    Wait(15);
    // The pair in {0, 0} and {0, 1} could merge the whole time. Only the item under the pointer
    // holds the hint back, as the check after Release shows.
    EXPECT_FALSE(Board().icCanMerge1);
    Release();
    Wait(1);
    EXPECT_TRUE(Board().icCanMerge1);
    EXPECT_EQ(Board().icCanMerge1->GetIngameItemData()->ID, "1003_1_1");
}

TEST_F(EventBoardTest, GemsAndTimeSkipsFinishABakeWithoutTouchingTheChestThatUnlocks) {
    Put("1008_9_76", {0, 0});
    Put("1008_9_76", {0, 1});
    Put("27_4_1", {0, 2});
    save.CurrentUnlockChest = "at home";
    save.Gem = 7;
    Open(1);
    UseStandIns();
    TapCell({0, 0});
    Tap("InfoBar/BtnSpeedUp");
    // Speeding up costs 5 gems here, so 7 become 2. The second oven costs the same, which leaves
    // the player 3 short, and that is the amount the shop is asked for.
    EXPECT_EQ(Data().Gem, 2);
    EXPECT_EQ(ClipAt({0, 0}), "lvl2");

    TapCell({0, 1});
    Tap("InfoBar/BtnSpeedUp");
    EXPECT_EQ(above->asked, Ids{"shop 3"});
    TapCell({0, 2}, 2);
    EXPECT_EQ(ClipAt({0, 1}), "lvl2");
    EXPECT_EQ(analytics.Named("game_event_1_booster_use").at(0).at("level_name"), "1_6_1");
    EXPECT_EQ(Data().CurrentUnlockChest, "at home");
}

TEST_F(EventBoardTest, TheRechargeVideoCarriesTheEventsNameAndRestsForThreeMinutes) {
    // A drop time of now leaves the item recharging when the board opens, so the info bar has a
    // recharge to offer.
    Put("1001_2_1", {0, 0})->DropItemTimeStamp = clock.Now().Stamp();
    Open(1);
    UseStandIns();
    TapCell({0, 0});
    Tap("InfoBar/BtnSpeedUpAds");
    EXPECT_EQ(above->asked, Ids{"game_event_1_Ad_ItemRecharge"});
    above->reward();
    const auto& bar = EventInfoDetailController::InPlay();
    EXPECT_EQ(bar.txtSpeedUpAdsCooldown->GetText(), "03:00");
    // The rest lasts 180 seconds. After 178 the button must still be off, and after 181 it must be
    // on again.
    Wait(178);
    EXPECT_FALSE(bar.ButtonSpeedUpAds->IsInteractable());
    Wait(3);
    EXPECT_TRUE(bar.ButtonSpeedUpAds->IsInteractable());
}

TEST_F(EventBoardTest, EventExperienceIsCollectedAndAnUnknownItemBecomesAGem) {
    Put("1023_4_3", {0, 0});
    Put("3_1_1", {0, 1}, COBWEBBED);
    event->ListItemInQueue = {NewItem("1202_1_1"), NewItem("1002_1_1")};
    Open(1);
    const int mainExperience = Data().EXP;
    TapCell({0, 0}, 2);
    EXPECT_EQ(Event().EXP, ResourceHelper::ExpItem[2]);
    EXPECT_EQ(Data().EXP, mainExperience);

    // Two clicks empty the queue of two. 1202_1_1 and the board's 3_1_1 are unknown to this event
    // and both turn into 35_4_1, hence the count of two below, while 1002_1_1 is known and stays
    // itself.
    for (int turn = 0; turn < 2; ++turn) {
        Find<ItemInQueueEventController>("InQueue").TutorialOnClick({3, 4});
        Wait(1);
    }
    Reopen(0);
    EXPECT_EQ(IdAt({3, 4}), "35_4_1");
    EXPECT_EQ(EventData().CountItem("35_4_1"), 2);
    EXPECT_EQ(EventData().CountItem("1002_1_1"), 1);
}

TEST_F(EventBoardTest, AnExperienceRewardChimesOnceWhenItArrives) {
    Open(1);
    // The bar already stands exactly at the level's requirement, so the reward only adds to a full
    // bar and must still chime once, not repeatedly.
    Data().EXP = DataController::Instance().GetLevelToPass()->Exp;
    const int before = audio.Count("sfx_lv_up_available");
    UIEventController::instance->SpawnReward("36_4_1", {}, true);
    Wait(3);
    EXPECT_EQ(audio.Count("sfx_lv_up_available"), before + 1);
    EXPECT_EQ(Data().EXP, DataController::Instance().GetLevelToPass()->Exp + ResourceHelper::ExpItem[0]);
}

TEST_F(EventBoardTest, ALongSittingIsStillSavedAndRegainsEnergy) {
    Put("1002_1_1", {0, 0});
    save.Energy = 10;
    save.EnergyTimeStamp = clock.Now().Stamp();
    Open(1);
    Wait(620);
    DragCell({0, 0}, {4, 4});
    // The move gets 11 seconds to reach the save before the game is killed. Together with the 620
    // before it, that is time enough for 10 energy to grow to 15.
    Wait(11);
    Kill();
    const GameData saved = ReadSave();
    EXPECT_EQ(saved.CurrentGameEvent->IIDOnBoard.at(0)->Point, (Point{4, 4}));
    EXPECT_EQ(saved.Energy, 15);
}

TEST_F(EventBoardTest, AHastyPlayerKeepsRecordsViewsAndRigsInStep) {
    // The fixed seed makes a failing turn repeatable, and the large energy and gem stock keeps the
    // random play from running dry.
    Dice chance(7);
    save.Energy = save.Gem = 100'000;
    Open(1);
    for (int turn = 0; turn < 6000; ++turn) {
        const ItemRecord item = chance.Pick(Event().IIDOnBoard);
        const auto partner = std::ranges::find_if(Board().ItemControllers, [&](IItem* other) {
            // An item can merge with its own ID, so it has to be ruled out as its own twin. A
            // partner may also be an oven with a slot for the item.
            const bool isTwin = other->CanMerge(item->ID) && other->GetIngameItemData() != item;
            return isTwin || other->CanDropIntoType8(item->ID) != IItem::kNoSlot;
        });
        // On every eighth turn the item is tapped even if it has a partner, so drops, sales and
        // speed-ups get their share beside the merging.
        if (partner != Board().ItemControllers.end() && turn % 8 != 0) {
            PressAt(Where(*item->Point));
            const Vec2 target = Where(*(*partner)->GetIngameItemData()->Point);
            GetStage().PointerMove(target);
            GetStage().PointerUp(target);
        } else {
            for (int tap = chance.Range(1, 4); tap > 0; --tap) TapAt(Where(*item->Point));
            const char* const buttons[] = {"BtnSpeedUp", "BtnSell2", "BtnRemoveSlot", "BtnQueue"};
            if (const char* button = buttons[chance.Range(0, 4)]; CanTap(button)) Tap(button);
        }
        // Turns are only a few tenths of a second apart, so the next action can arrive while
        // earlier animations are still running.
        HeadlessGame::Run(chance.Range(1, 6) * 0.1, 0.1F);

        ASSERT_EQ(Board().goGamePlay->GetAllInChildren<IItem>().size(), Event().IIDOnBoard.size()) << turn;
        for (const ItemRecord& record : Event().IIDOnBoard) {
            ASSERT_EQ(ItemAt(*record->Point).GetIngameItemData(), record) << turn;
            // From here only free items are checked, and for those the clip follows from the
            // record alone: an oven's UnlockStart of 0, 1 or 2 picks idle, lvl1 or lvl2.
            if (!record->IsFree()) continue;
            const bool isOven = record->GetItemTypeID() == 1008;
            ASSERT_EQ(ClipAt(*record->Point),
                      isOven ? (Ids{"idle", "lvl1", "lvl2"}[int(record->UnlockStart)]) : "no rig")
                << turn;
        }
    }
    // Guards against a run that passes without having baked anything.
    EXPECT_GT(Board().GetCurrentUnlockItemLevel(ItemId::Parse("1011_1_1").chain), 0) << "nothing was baked";
}

struct Entry {
    int eventID;
    bool opensTasks;
};

class EventEntryTest : public EventBoardTest, public testing::WithParamInterface<Entry> {};

TEST_P(EventEntryTest, OnlyTheBakeryOpensItsTasksOnEntryOnceItsTutorialIsOver) {
    save.Tutorials.emplace_back("Event_Gameplay_0015");
    Open(GetParam().eventID);
    Wait(3);
    EXPECT_EQ(IsShown("EventTaskPanel"), GetParam().opensTasks);
}

INSTANTIATE_TEST_SUITE_P(Events, EventEntryTest,
                         testing::Values(Entry{1, true}, Entry{2, false}, Entry{EventGame::kSeason, false}));

}  // namespace
}  // namespace dwellmix
