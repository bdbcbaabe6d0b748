// The steps that come up later in the game, and the hints.
#include "tests/tutorial/tutorial_test.h"

namespace dwellmix {
namespace {

using testing::ElementsAre;

// Plays tutorial steps one at a time on a running game. Each test shapes `save`, mostly taking
// step ids out with Forget so that those steps are due again, then enters the room or the board
// and lets the scripted player follow what appears. Starting hands `save` to the game, so edits
// belong before it; afterwards the tests read Data() and make changes through the controllers.
// What the player met collects in `seen`, in order, and the done marks tell which steps were
// completed.
class SideSteps : public TutorialTest {
protected:
    // The running test's name becomes the album, so the pictures that Inspect takes at each look
    // do not mix between tests.
    SideSteps() { album = testing::UnitTest::GetInstance()->current_test_info()->name(); }

    void StartOnBoard() {
        StartInRoom(*this, save);
        DismissOffers();
        GoToBoard(*this);
    }
    void DismissOffers() {
        // Runs a second before each check, so an offer that opens after another was closed is
        // caught too; the loop ends after the first second that leaves nothing to close.
        for (Run(1); CanTap("Close"); Run(1)) Tap("Close");
    }
    /// From the board, the task that brings the first level-up, whose lessons are still to come.
    void FinishTheTaskOfTheFirstLevelUp() {
        // Replaces the whole save, so anything a test sets in it before this call is lost.
        save = PreparedSave("0_1_2");
        save.EXP = 6;
        Forget({"0008", "0009", "0010"});
        PutItemsFor(save, "0_1_3");
        StartOnBoard();
        ExpectArrowOnScreen();
        FinishTask(*this, "0_1_3");
    }
    void ExpectArrowOnScreen() {
        const Rect arrow = WaitFor("HintArrow/Picture", 10).WorldBox();
        Screenshot(album + "_arrow");
        // The intersection equals the arrow only when the arrow lies wholly inside the design
        // area; one sticking out would come back cut smaller.
        EXPECT_EQ(arrow.Intersection(Rect::Around({0, 0}, kDesignSize)), arrow);
    }
};

TEST_F(SideSteps, TheSecondTaskEndsWithTheCardAndTheTaskList) {
    save = PreparedSave("0_1_1");
    PutItemsFor(save, "0_1_2");
    StartOnBoard();
    ExpectArrowOnScreen();
    player.followsHints = true;
    ASSERT_TRUE(player.Follow());
    WaitForCurtains(*this);
    Tap("DesignButton");
    Tap("DesignPanel/Finish");
    FollowToTheEnd();
    // Inspect adds a name only when an overlay is up, so the hint arrow followed above leaves no
    // entry here.
    EXPECT_THAT(seen, ElementsAre("TutCoreLoop", "TaskListTutorial"));
    EXPECT_TRUE(IsShown("Task_0_1_3"));
}

TEST_F(SideSteps, TheFirstLevelUpIsClaimedAndItsRewardsPlaced) {
    FinishTheTaskOfTheFirstLevelUp();
    FollowUntilDone("0010");
    EXPECT_THAT(seen, ElementsAre("MergeTutorial8", "MergeTutorial9", "SimpleTutorialCanvas", "MergeTutorial11"));
    EXPECT_EQ(Data().Level, 2);
    EXPECT_TRUE(Data().ListItemInQueue.empty());
}

TEST_F(SideSteps, TheGuideSendingTheClaimedRewardsToTheBoardStandsClearOfTheHud) {
    FinishTheTaskOfTheFirstLevelUp();
    FollowUntilDone("0009");
    // The overlay may come a little after 0009 is marked done, so this polls for up to 20 x 0.1 =
    // 2 seconds; the assertion below reports a timeout.
    for (int wait = 0; wait < 20 && OverlayName() != "SimpleTutorialCanvas"; ++wait) Run(0.1);
    ASSERT_EQ(OverlayName(), "SimpleTutorialCanvas");
    // The room's furniture, now built, may stand behind her; the buttons around it may not.
    ExpectClearInEveryWindow("claim_play_step", "Play");
}

TEST_F(SideSteps, TheLevelStepWaitsUntilTheLevelPanelCanOpen) {
    save = PreparedSave("0_1_1");
    // Nine points are already enough for level 2, so the level step is due before the task is
    // finished, yet must not show on the board.
    save.EXP = 9;
    Forget({"0008", "0009"});
    PutItemsFor(save, "0_1_2");
    StartOnBoard();
    Run(1);
    EXPECT_EQ(OverlayName(), "");
    player.followsHints = true;
    ASSERT_TRUE(player.Follow());
    WaitForCurtains(*this);
    Tap("DesignButton");
    Tap("DesignPanel/Finish");
    FollowUntilDone("0009");
    // Finishing this task brings overlays of its own as well, so neither the full list nor its
    // order is fixed here.
    EXPECT_THAT(seen, testing::IsSupersetOf({"MergeTutorial8", "MergeTutorial9"}));
    EXPECT_EQ(Data().Level, 2);
}

TEST_F(SideSteps, ARefusedClaimIsTaughtAgainWhenTheNextOneIsOffered) {
    save = PreparedSave("0_1_2");
    save.EXP = 9;
    Forget({"0009"});
    StartInRoom(*this, save);
    DismissOffers();
    Tap("TopBar/Level");
    Run(0.6);
    ASSERT_EQ(OverlayName(), "MergeTutorial9");
    // Takes the points away while the hand already points at the claim, so the tap that follows is
    // refused and the step must stay undone.
    DataController::Instance().AddEXP(-9, true);
    ASSERT_TRUE(player.Follow());
    Run(1);
    EXPECT_FALSE(IsDone("0009"));
    EXPECT_EQ(OverlayName(), "");

    Tap("LevelPanel/Close");
    DataController::Instance().AddEXP(9, true);
    Run(0.5);
    Tap("TopBar/Level");
    FollowUntilDone("0009");
    EXPECT_EQ(Data().Level, 2);
}

// Opening the panel with nothing to claim must not use the step up.
TEST_F(SideSteps, AClaimNotYetTaughtIsTaughtAfterThePanelWasSeenWithoutOne) {
    save = PreparedSave("0_1_2");
    Forget({"0009"});
    StartInRoom(*this, save);
    DismissOffers();
    Tap("TopBar/Level");
    Tap("LevelPanel/Close");

    DataController::Instance().AddEXP(9, true);
    Run(0.5);
    Tap("TopBar/Level");
    FollowUntilDone("0009");
    EXPECT_THAT(seen, ElementsAre("MergeTutorial9"));
    EXPECT_EQ(Data().Level, 2);
}

TEST_F(SideSteps, AChestIsPlacedAndOpenedBeforeTheInventoryIsShown) {
    save = PreparedSave("0_1_8");
    Forget({"0011", "0012", "0015"});
    // The chest starts in the queue, not on a cell, so it has to be placed before it can be
    // unlocked.
    save.ListItemInQueue.push_back(NewItem("23_6_1"));
    StartOnBoard();
    FollowUntilDone("0011");
    EXPECT_NE(Data().CurrentUnlockChest, "");
    GoToRoom(*this);
    GoToBoard(*this);
    FollowToTheEnd();
    EXPECT_THAT(seen, ElementsAre("MergeTutorial15", "MergeTutorial4", "MergeTutorial112", "MergeTutorial11"));
    EXPECT_TRUE(IsDone("0012"));
}

TEST_F(SideSteps, SellingTheBlueChestAndTheFirstBubbleAreEachShownOnce) {
    Forget({"0013", "0014", "0016", "0022"});
    Put("3_1_2", {3, 3});
    Put("3_1_2", {3, 4});
    const Point chest{1, 1};
    Put("24_6_1", chest);
    StartOnBoard();
    DismissOffers();

    TapCell({3, 3});
    // Each lesson is followed to its end before the next is triggered; this also checks that no
    // overlay is left and the cells are in order.
    FollowToTheEnd();
    TapCell(chest);
    Tap("BtnOpenChest");
    FollowToTheEnd();
    EXPECT_EQ(RecordAt(chest)->UnlockStart, UnlockState::Unlocked);
    DragCell({3, 3}, {3, 4});
    FollowToTheEnd();
    EXPECT_TRUE(DataController::Instance().HasItem("27_4_1"));
    EXPECT_THAT(seen, ElementsAre("MergeTutorial14", "MergeTutorial16", "MergeTutorial22", "MergeTutorial23",
                                  "MergeTutorial13"));
}

TEST_F(SideSteps, ABubbleThatBurstsTakesItsStepWithIt) {
    Forget({"0022"});
    Put("3_1_2", {3, 3});
    Put("3_1_2", {3, 4});
    StartOnBoard();
    DismissOffers();
    DragCell({3, 3}, {3, 4});
    ASSERT_EQ(OverlayName(), "MergeTutorial22");
    // The player does nothing while the bubble runs out. The check after it fails if the overlay
    // is still up or a cell was not put back in its place under the board.
    Wait(120);
    ExpectBoardIsWhole();
}

TEST_F(SideSteps, TheSecondRoomIsTaughtOnlyOnceItsLevelIsReached) {
    save = PreparedSave("0_4_1");
    // PreparedSave counts the task it names as done, so it is taken out to be finished again.
    std::erase(save.DoneTasks, "0_4_1");
    save.Level = 1;
    // Enough points for level 2, but unclaimed: the step must wait for the claim itself, made
    // further down.
    save.EXP = 9;
    Forget({"0020"});
    StartInRoom(*this, save);
    FollowToTheEnd();
    Tap("Hud/Tasks");
    Run(0.6);
    EXPECT_EQ(OverlayName(), "");
    EXPECT_FALSE(IsDone("0020"));

    Tap("TaskPanel/Close");
    Tap("TopBar/Level");
    Tap("LevelPanel/LevelUp");
    Run(1);
    Tap("Hud/Tasks");
    FollowUntilDone("0020");
    EXPECT_TRUE(IsTaskDone("0_4_1"));
}

TEST_F(SideSteps, TheSecondRoomIsOpenedThroughTheTaskPanel) {
    save = PreparedSave("0_4_1");
    std::erase(save.DoneTasks, "0_4_1");
    Forget({"0020"});
    StartInRoom(*this, save);
    FollowUntilDone("0020");
    EXPECT_THAT(seen, ElementsAre("MergeTutorial201", "MergeTutorial715"));
    EXPECT_TRUE(IsTaskDone("0_4_1"));
}

TEST_F(SideSteps, TheBrownChestIsTaughtOnlyWhenItCanBePlaced) {
    save = PreparedSave("0_1_8");
    Forget({"0015"});
    save.ListItemInQueue.push_back(NewItem("23_6_1"));
    // With no free cell the chest cannot leave the queue, so the step must neither run nor be
    // marked done.
    FillBoard();
    StartOnBoard();
    FollowToTheEnd();
    EXPECT_FALSE(IsDone("0015"));
    EXPECT_EQ(Data().ListItemInQueue.size(), 1U);

    // Frees a single cell, which is all the chest needs.
    BoardController::InPlay().DestroyItem(RecordAt({0, 0}));
    GoToRoom(*this);
    GoToBoard(*this);
    FollowUntilDone("0015");
    EXPECT_TRUE(Data().ListItemInQueue.empty());
}

TEST_F(SideSteps, TheQueueStepComesBackUntilTheQueueIsEmpty) {
    save = PreparedSave("0_1_8");
    Forget({"0010"});
    save.ListItemInQueue = {NewItem("1_1_1"), NewItem("1_1_1")};
    StartOnBoard();
    // One Follow places one of the two items, so the step stays open and its overlay comes a
    // second time; hence the same name twice in `seen`.
    ASSERT_TRUE(player.Follow());
    EXPECT_FALSE(IsDone("0010"));
    FollowUntilDone("0010");
    EXPECT_THAT(seen, ElementsAre("MergeTutorial11", "MergeTutorial11"));
    EXPECT_TRUE(Data().ListItemInQueue.empty());
}

TEST_F(SideSteps, AnIdlePlayerIsPointedAtPlayUntilTheNextPress) {
    save = PreparedSave("0_1_8");
    StartInRoom(*this, save);
    Run(3);
    EXPECT_FALSE(IsShown("HintArrow"));
    ExpectArrowOnScreen();
    TapAt({0, 400});
    // The arrow first came within 3 + 10 seconds of idling, so 20 seconds without it show that the
    // press ended the hint and did not just restart the wait.
    Run(20);
    EXPECT_FALSE(IsShown("HintArrow"));
}

TEST_F(SideSteps, TappingALockedChestAgainAndAgainBringsTheArrow) {
    save = PreparedSave("0_1_8");
    Put("23_6_1", {3, 3});
    StartOnBoard();
    TapCell({3, 3}, 7);
    ExpectArrowOnScreen();
    player.followsHints = true;
    ASSERT_TRUE(player.Follow());
    EXPECT_NE(Data().CurrentUnlockChest, "");
}

TEST_F(SideSteps, OnAFullBoardTheHandPutsAnItemAway) {
    save = PreparedSave("0_1_8");
    FillBoard();
    StartOnBoard();
    player.followsHints = true;
    ASSERT_TRUE(player.Follow());
    // One followed hint puts away exactly one item.
    EXPECT_EQ(Data().IIDInInventory.size(), 1U);
}

}  // namespace
}  // namespace dwellmix
