/*
 * Plays the panels around the board: the info bar with its sales, unlocks and videos, the
 * inventory and queue, and the panel that lists a chain. Tests select an item with TapCell, since
 * the bar acts on the selected item, and then tap the bar's buttons. What the board asks of the
 * screens above it, such as a shop page, a video or a message, is collected in `above->asked`, and
 * a test plays the video's part itself through `reward` and `close`. Unless a test sets them, the
 * player starts with 100 coins and 100 gems.
 */
#include <fmt/ranges.h>

#include "foundation/assets/resource_helper.h"
#include "foundation/widgets/display_item.h"
#include "platform/localisation.h"
#include "tests/board/board_test.h"

namespace dwellmix {
namespace {

using enum ITEM_STATUS;
using testing::ElementsAre;

struct InfoBar : BoardTest {
    // The stamp of this moment starts the recharge now; a producer that is merely Put is ready to
    // drop.
    void PutEmptyProducer(std::string id, Point cell) {
        Put(std::move(id), cell)->DropItemTimeStamp = clock.Now().Stamp();
    }
};
struct Stores : BoardTest {};
struct ChainPanel : BoardTest {
    std::vector<std::string> IconsIn(const Target& list) {
        std::vector<std::string> icons;
        for (const auto* cell : Find(list).GetAllInChildren<DisplayItem>())
            icons.push_back(cell->image->sprite->Name());
        return icons;
    }
};

TEST_F(InfoBar, NamesTheLevelOnlyOfAnItemThatHasOthers) {
    Put("3_1_3", {0, 0});
    Put("34_3_1", {0, 1});
    Open();
    TapCell({0, 0});
    EXPECT_EQ(TextOf("InfoBar/Level"), "Level 3");
    TapCell({0, 1});
    Screenshot("info_bar_piggy_bank");
    EXPECT_FALSE(IsShown("InfoBar/Level")) << "a piggy bank is of no level, though it is the top of its kind";
    EXPECT_TRUE(ShowsText(Translate("txt_info_cannot_merge")));
}

TEST_F(InfoBar, ASaleCanBeUndoneUntilSomethingElseIsShown) {
    Put("1_1_3", {0, 0});
    Put("3_1_1", {3, 3});
    Open();
    TapCell({0, 0});
    Tap("BtnSell2");
    EXPECT_EQ(Data().Gold, 103);
    EXPECT_EQ(IdAt({0, 0}), "");
    Screenshot("board_sold");
    Tap("BtnUndo");
    EXPECT_EQ(Data().Gold, 100);
    EXPECT_EQ(IdAt({0, 0}), "1_1_3");

    // A sale is reported only once it can no longer be undone. The first was undone and the second
    // is still open, so the count stays 0 until another item is selected.
    Tap("BtnSell2");
    EXPECT_EQ(analytics.Count("earn_virtual_currency"), 0);
    TapCell({3, 3});
    EXPECT_EQ(analytics.Count("earn_virtual_currency"), 1);
    EXPECT_FALSE(IsShown("BtnUndo"));
}

TEST_F(InfoBar, UndoNeedsTheCoinsAndFallsBackOnTheQueue) {
    Put("1_1_3", {0, 0});
    FillBoard();
    Open();
    TapCell({0, 0});
    Tap("BtnSell2");
    // Takes the cell that the sale freed. The board is full again, so the undone item has to go to
    // the queue.
    Board().SpawnItemController("3_1_1", *Board().GetItemHolder({0, 0}), {}, NONE);
    // The sale brought 3 coins and undoing it costs 3: with 2 the player is sent to the shop, with
    // exactly 3 it works and leaves 0.
    Data().Gold = 2;
    Tap("BtnUndo");
    EXPECT_EQ(above->asked.back(), "shop 5");
    Data().Gold = 3;
    Tap("BtnUndo");
    EXPECT_EQ(Data().Gold, 0);
    EXPECT_EQ(Board().goInQueue->iid->ID, "1_1_3");
}

TEST_F(InfoBar, TheTaskBadgeHearsOfWhatIsSoldOrStored) {
    struct Badge final : Component, ITaskBadge {
        // No real count is -1, so the value shows whether the badge was called at all. The counts
        // 1 and 0 below also prove that it is called after the record has left the board.
        int itemsSeen = -1;
        void CheckNotification() override { itemsSeen = int(Data().IIDOnBoard.size()); }
    };
    Put("1_1_3", {0, 0});
    Put("3_1_1", {3, 3});
    Open();
    auto& badge = Scene().AddChild("Badge").Add<Badge>();
    Port<ITaskBadge>::Bind(badge);
    TapCell({0, 0});
    Tap("BtnSell2");
    EXPECT_EQ(badge.itemsSeen, 1);
    Drag("3_1_1", "BtnInventory");
    EXPECT_EQ(badge.itemsSeen, 0);
}

TEST_F(InfoBar, AChestWhoseSaleIsUndoneTakesItsTurnBack) {
    const std::string chest = Put("23_6_1", {0, 0})->InstanceID;
    Open();
    DataController::Instance().ItemDataBases.FindToChange("23_6_1")->SellPrice = 4;
    TapCell({0, 0});
    Tap("BtnOpenChest");
    Tap("BtnSell2");
    // The sale gives up the chest's turn to unlock, so that another could start; the undo has to
    // restore the turn under the same instance id.
    EXPECT_EQ(Data().CurrentUnlockChest, "");
    Tap("BtnUndo");
    EXPECT_EQ(Data().CurrentUnlockChest, chest);
}

TEST_F(InfoBar, SellingAProducerAsksForFiveSeconds) {
    Put("1_2_4", {0, 0});
    Open();
    DataController::Instance().ItemDataBases.FindToChange("1_2_4")->SellPrice = 9;
    TapCell({0, 0});
    Tap("BtnSell");
    EXPECT_TRUE(ShowsText("Yes ("));
    // Six seconds outlast the five allowed for the answer, so the question is withdrawn and the
    // sale has to be started again.
    Wait(6);
    EXPECT_FALSE(IsShown("BtnSellConfirm"));
    Tap("BtnSell");
    Tap("BtnSellConfirm");
    EXPECT_EQ(Data().Gold, 109);
}

TEST_F(InfoBar, AnItemThatATaskTookCannotBeSold) {
    Put("1_1_3", {0, 0});
    Open();
    TapCell({0, 0});
    // The item is destroyed while the bar still shows it. A sale button left behind would sell
    // something that is gone.
    Board().DestroyItem(RecordAt({0, 0}));
    EXPECT_FALSE(IsShown("BtnSell2"));
}

TEST_F(InfoBar, OffersNothingThatABeginnerHasNotReached) {
    save = PreparedSave("0_1_1");
    Put("3_1_3", {0, 0});
    Put("3_1_3", {0, 1}, COBWEBBED);
    PutEmptyProducer("1_2_4", {0, 2});
    Open();
    // The three cells would offer a sale, an unlock and a speed-up in turn, so each of these
    // buttons is tried on an item that could have it.
    for (int column = 0; column < 3; ++column) {
        TapCell({0, column});
        EXPECT_FALSE(IsShown("BtnSell2") || IsShown("BtnUnlock") || IsShown("BtnSpeedUp") || IsShown("BtnInventory"));
    }
}

TEST_F(InfoBar, EachLineAddedToTheDescriptionStartsALineOfItsOwn) {
    Put("1_2_4", {0, 0});
    Put("3_1_3", {0, 1}, COBWEBBED);
    Open();
    const std::vector<std::pair<Point, std::vector<std::string>>> cases{
        {{0, 0}, {"des_1_2_4", "txt_info_can_drop", "txt_info_can_merge"}},
        {{0, 1}, {"des_3_1_3", "txt_info_cowebb", "txt_info_cowebb_can_merge"}},
    };
    // The whole text is compared, so a missing break, a doubled one or an extra line fails.
    for (const auto& [cell, keys] : cases) {
        TapCell(cell);
        std::vector<std::string> lines;
        for (const std::string& key : keys) lines.push_back(Translate(key));
        EXPECT_EQ(TextOf("Info/Description/Text"), fmt::format("{}", fmt::join(lines, "\n")));
    }
    Screenshot("board_info_lines");
}

TEST_F(InfoBar, GemsFreeCobwebsAndBubblesOrLeadToTheShop) {
    save.Gem = 24;
    Put("1_1_3", {0, 0}, COBWEBBED);
    Put("1_1_3", {0, 1}, DOUBLE_BUBBLE);
    Put("1_1_1", {0, 2}, DOUBLE_BUBBLE);
    Open();
    for (int column = 0; column < 3; ++column) {
        TapCell({0, column});
        // The first two unlocks use up all 24 gems. The third finds none, leaves its bubble closed
        // and opens the shop, hence `column < 2` and a single request.
        Tap("BtnUnlock");
        EXPECT_EQ(RecordAt({0, column})->IsFree(), column < 2);
    }
    EXPECT_EQ(Data().Gem, 0);
    EXPECT_THAT(above->asked, ElementsAre("shop 6"));
    EXPECT_EQ(audio.Count("sfx_cowebbed_break") + audio.Count("sfx_bubble_get"), 2);
}

TEST_F(InfoBar, ABubbleOutlastsItsVideo) {
    Put("3_1_2", {0, 0}, DOUBLE_BUBBLE);
    Open();
    TapCell({0, 0});
    Screenshot("board_bubble");
    Tap("BtnUnlockAds");
    // Time passes between the request and the reward. The bubble must not burst meanwhile, or the
    // reward would have nothing left to free.
    Wait(90);
    above->reward();
    above->close();
    Wait(2);
    EXPECT_EQ(IdAt({0, 0}), "3_1_2");
    EXPECT_TRUE(RecordAt({0, 0})->IsFree());
}

TEST_F(InfoBar, AVideoShortensARechargeAndGemsFinishIt) {
    PutEmptyProducer("1_2_5", {0, 0});
    Open();
    TapCell({0, 0});
    // A handle to the board's own record, so the later checks see its changes without fetching it
    // again.
    const ItemRecord producer = RecordAt({0, 0});
    const double stamp = producer->DropItemTimeStamp;
    Tap("BtnSpeedUpAds");
    above->reward();
    // Moving the stamp 22.5 seconds back makes the recharge seem to have begun earlier, which
    // shortens what is left of it by as much.
    EXPECT_EQ(producer->DropItemTimeStamp, stamp - 22.5);
    // Too soon after the first video, so this tap must not ask for another: the list still has one
    // entry.
    Tap("BtnSpeedUpAds");
    EXPECT_THAT(above->asked, ElementsAre("Ad_ItemRecharge"));
    Wait(2);
    Screenshot("board_recharge");

    Tap("BtnSpeedUp");
    EXPECT_EQ(Data().Gem, 98);
    EXPECT_EQ(producer->CurrentItemCandrop, 16);
    Wait(2);
    EXPECT_TRUE(ItemAt({0, 0}).effects->IsShowing(ITEM_EFFECT::effCanDrop));
    EXPECT_FALSE(IsShown(ItemAt({0, 0}).effects->Clock) || IsShown("BtnSpeedUp"));
}

TEST_F(InfoBar, AClockSetBackNeverStretchesTheWaitBetweenRechargeVideos) {
    PutEmptyProducer("1_2_5", {0, 0});
    Open();
    TapCell({0, 0});
    Tap("BtnSpeedUpAds");
    above->reward();
    // The clock goes back an hour. Measured against the old time, the wait would be over an hour,
    // so it has to be cut to its full length of 30 seconds.
    GoAway(-3600);
    Wait(1);
    EXPECT_EQ(TextOf("BtnSpeedUpAds/Caption"), "00:30");
    Wait(30);
    EXPECT_TRUE(Find<Button>("BtnSpeedUpAds").IsInteractable());
}

TEST_F(InfoBar, AMergeDuringTheClocksLeapLeavesNoViewStuck) {
    PutEmptyProducer("1_2_4", {0, 0});
    PutEmptyProducer("1_2_4", {0, 1});
    Open();
    TapCell({0, 0});
    Tap("BtnSpeedUp");
    // Comes straight after the speed-up, with no wait, so the merge removes the item while its
    // clock is still running down. The producer spawned next must not inherit that state.
    DragCell({0, 1}, {0, 0});
    Board().SpawnItemController("6_2_4", *Board().GetItemHolder({6, 6}), {}, NONE);
    EXPECT_TRUE(ItemAt({6, 6}).effects->IsShowing(ITEM_EFFECT::effCanDrop));
}

TEST_F(InfoBar, TheFirstBlueChestIsACheapLesson) {
    std::erase(save.Tutorials, "0016");
    save.Gem = 3;
    Put("24_6_1", {0, 0});
    Open();
    TapCell({0, 0});
    Tap("BtnOpenChest");
    EXPECT_THAT(above->asked, ElementsAre("blue chest"));
    // The button asks for 4 or 5 gems, more than the 3 held. The lesson's own handler, called
    // directly here, still unlocks the chest and leaves 0.
    EXPECT_THAT(TextOf("BtnSpeedUp/Value"), testing::AnyOf("4", "5"));
    Board().InfoDetailController->OnBtnSpeedUpTutorialClick();
    EXPECT_EQ(Data().Gem, 0);
    EXPECT_EQ(RecordAt({0, 0})->UnlockStart, UnlockState::Unlocked);
}

TEST_F(Stores, TheInventoryPausesTimersAndLocksAChestAgain) {
    Put("1_2_4", {0, 0})->DropItemTimeStamp = clock.Now().Stamp();
    Put("23_6_1", {0, 1});
    Open();
    TapCell({0, 1});
    Tap("BtnOpenChest");
    const ItemRecord producer = RecordAt({0, 0});
    const ItemRecord chest = RecordAt({0, 1});
    Drag(ItemAt({0, 1}), "BtnInventory");
    Drag(ItemAt({0, 0}), "BtnInventory");
    // The time already waited is what the inventory must keep. An hour passes in store, and on the
    // way back the stamp has to be moved so that the difference is the same again.
    const double waited = GameClock() - producer->DropItemTimeStamp;
    EXPECT_EQ(chest->UnlockStart, UnlockState::Locked);
    EXPECT_EQ(Data().CurrentUnlockChest, "");

    GoAway(3600);
    Tap("BtnInventory");
    Run(0.5);
    Screenshot("board_inventory");
    Tap("StoredItem");
    EXPECT_THAT(Data().IIDOnBoard, ElementsAre(producer));
    EXPECT_NEAR(GameClock() - producer->DropItemTimeStamp, waited, 1);
    EXPECT_EQ(Find("InventoryPanel/Content").Children().back()->name, "BuySlot");
}

TEST_F(Stores, TheInventoryTakesOnlyFreeItemsAndSellsRoom) {
    save.Gold = 60;
    save.IIDInInventory = {NewItem("3_1_1"), NewItem("3_1_1"), NewItem("3_1_1"), NewItem("3_1_1")};
    Put("3_1_2", {0, 0}, DOUBLE_BUBBLE);
    Open();
    // Four items fill the four slots, so this drag only brings the message. The second one, after
    // two slots were bought, finds room and is still refused, because the item is in a bubble.
    Drag("3_1_2", "BtnInventory");
    Tap("BtnInventory");
    EXPECT_EQ(TextOf("BuySlot/Price/Cost"), "Free");
    EXPECT_FALSE(IsShown("BuySlot/Price/Coin"));
    // The first slot is free, the second costs 50 of the 60 coins, and the third is too dear for
    // the 10 left and leads to the shop.
    for (int i = 0; i < 3; ++i) Tap("BuySlot");
    EXPECT_TRUE(IsShown("BuySlot/Price/Coin"));
    EXPECT_EQ(Data().InventorySlot, 6);
    EXPECT_EQ(Data().Gold, 10);
    Tap("InventoryPanel/Close");
    Drag("3_1_2", "BtnInventory");
    EXPECT_EQ(Data().IIDInInventory.size(), 4);
    EXPECT_THAT(above->asked, ElementsAre("Your inventory is full!", "shop 5"));

    Data().InventorySlot = 32;
    Tap("BtnInventory");
    EXPECT_FALSE(Exists("BuySlot"));
}

TEST_F(Stores, TheQueuePlacesItsHeadWhileThereIsRoom) {
    save.ListItemInQueue = {NewItem("20_4_1"), NewItem("4_1_2")};
    FillBoard();
    // Leaves {6, 8} as the one free cell. The first tap on the queue fills it and the second finds
    // no room, so one item is still waiting.
    save.IIDOnBoard.pop_back();
    Open();
    EXPECT_EQ(TextOf("BtnQueue/Count"), "2");
    Tap("BtnQueue");
    Tap("BtnQueue");
    EXPECT_EQ(IdAt({6, 8}), "20_4_1");
    EXPECT_FALSE(IsShown("BtnQueue/Count"));
    Wait(1);
    // Collects the 20_4_1, which frees the cell for the last queued item.
    TapCell({6, 8});
    Tap("BtnQueue");
    EXPECT_EQ(IdAt({6, 8}), "4_1_2");
    EXPECT_FALSE(Exists("BtnQueue"));
}

TEST_F(ChainPanel, HidesLevelsThatWereNotReachedAndListsDrops) {
    save.CurrentUnlockItemLevel = {{"3", "2"}};
    Put("3_1_4", {0, 0});
    Put("30_5_1", {0, 1});
    Open();
    TapCell({0, 0});
    Tap("BtnInfo");
    Run(0.5);
    Screenshot("board_chain");
    const std::string hidden = ResourceHelper::QuestionMask()->Name();
    // Levels 1 and 2 were reached, and level 4 is known because the item itself is shown. Level 3
    // stays hidden although it is lower, and so do 5 to 7.
    EXPECT_THAT(IconsIn("ChainPanel/Levels"),
                ElementsAre("icon_3_1_1", "icon_3_1_2", hidden, "icon_3_1_4", hidden, hidden, hidden));
    EXPECT_TRUE(ShowsText("Toolbox") && ShowsText("Tool Crate"));
    EXPECT_FALSE(IsShown("ChainPanel/Drops"));
    Tap("ChainPanel/Close");
    Wait(1);

    TapCell({0, 1});
    Tap("BtnInfo");
    Run(0.5);
    Screenshot("board_drops");
    EXPECT_TRUE(IsShown("ChainPanel/Drops/Cobweb"));
    EXPECT_FALSE(IsShown("ChainPanel/Sources"));

    Board().ShowLisItemByItemTypeID("777_1_1");
    EXPECT_THAT(IconsIn("ChainPanel/Levels"), ElementsAre(hidden));
}

}  // namespace
}  // namespace dwellmix
