// The first minutes of a new game.
#include "board/game_play_controller.h"
#include "board/item/item_controller.h"
#include "decoration/deco_controller.h"
#include "decoration/room/deco_room_controller.h"
#include "decoration/room/item_deco_controller.h"
#include "platform/random.h"
#include "progression/ports.h"
#include "tests/tutorial/tutorial_test.h"

namespace dwellmix {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Most tests here either play from a new game or prepare a save that stands just before the step
// in question, then let the follower play and compare the overlays seen, the steps done and the
// board.
class MainTutorial : public TutorialTest {
protected:
    void StartNewGame() {
        Start();
        EnterHome(*this);
    }
    void FollowTo(const std::string& overlay) {
        // The goal itself gives the overlay up to 3 seconds to appear before the player may act
        // again. The player thus stops with the step on screen and unanswered.
        player.FollowUntil([&] { return RunUntil([&] { return OverlayName() == overlay; }, 3); });
        WaitForCurtains(*this);
    }
};

TEST_F(MainTutorial, LeadsANewPlayerThroughTheFirstTask) {
    album = "main";
    StartNewGame();
    FollowUntilDone("0007_1");
    EXPECT_THAT(seen, ElementsAre("ConversationStory", "ConversationStory", "ConversationStory", "SimpleTutorialCanvas",
                                  "MergeTutorial1", "MergeTutorial2", "MergeTutorial3", "MergeTutorial4",
                                  "MergeTutorial4", "MergeTutorial62", "MergeTutorial63", "MergeTutorial5",
                                  "MergeTutorial101", "SimpleTutorialCanvas", "MergeTutorial10"));
    EXPECT_TRUE(IsTaskDone("0_1_1"));
    ExpectBoardIsWhole();

    // By now only hints are left on the screen, which the follower ignores by default.
    player.followsHints = true;
    const std::size_t items = Data().IIDOnBoard.size();
    TapCell({2, 5});
    ASSERT_TRUE(player.Follow());
    // One item comes from the tap above and one from following the hand, which must therefore
    // still point at a producer after the first tap.
    EXPECT_EQ(Data().IIDOnBoard.size(), items + 2) << "the hand stays on the producer";
}

TEST_F(MainTutorial, TheGuideAskingForPlayCoversNoOtherButtonOnAnyScreen) {
    StartNewGame();
    FollowTo("SimpleTutorialCanvas");
    ExpectClearInEveryWindow("play_step", "Play");
}

TEST_F(MainTutorial, TheGuidePraisingTheFirstPieceLeavesItPlayAndTheCountersInView) {
    StartNewGame();
    // The same overlay also asks for Play before the task is done, so its name alone would stop
    // the player too early. The finished task tells the two apart.
    player.FollowUntil(
        [&] { return RunUntil([&] { return IsTaskDone("0_1_1") && OverlayName() == "SimpleTutorialCanvas"; }, 3); });
    WaitForCurtains(*this);
    const GameTask& task = *DataController::Instance().GetGameTaskData("0_1_1");
    // The task names its furniture by an id, whose slot finds the controller that draws the piece.
    const ItemDecoController& piece =
        *DecoController::Instance()->dcr->GetItemDecoControllerByID(FurnitureId::Parse(task.FunitureID).slot);
    // "Lovely! Tap Play to make more items.": the piece just built, as it is drawn, and every counter of the HUD.
    ExpectStepClearInEveryWindow("praise_step", "Play",
                                 {"Play", "TopBar/Level", "TopBar/Energy", "TopBar/Coins", "TopBar/Gems"},
                                 {piece.ImgItem});
}

TEST_F(MainTutorial, AHammerMadeAfterThePlayHintBringsItsStep) {
    save = PreparedSave("");
    Forget({"0001", "0007"});
    // Two equal items in neighbouring cells, so that a single drag can merge them at the moment
    // the test chooses.
    Put("3_1_2", {0, 0});
    Put("3_1_2", {0, 1});
    StartInRoom(*this, save);
    player.FollowUntil([] { return GamePlayController::Instance().IsInGamePlay(); });
    WaitForCurtains(*this);
    EXPECT_THAT(seen,
                ElementsAre("ConversationStory", "ConversationStory", "ConversationStory", "SimpleTutorialCanvas"));
    // With no overlay up before the drag, the one that follows can only have come from the merge.
    ASSERT_EQ(OverlayName(), "");
    DragCell({0, 0}, {0, 1});
    EXPECT_EQ(OverlayName(), "MergeTutorial5");
}

TEST_F(MainTutorial, AHammerMadeAfterTheFirstMergesBringsItsStep) {
    save = PreparedSave("");
    Forget({"0005", "0007"});
    // This pair gives the merge step something to work with, while the other pair stays untouched
    // until that step is done.
    Put("1_1_2", {4, 4});
    Put("1_1_2", {2, 5});
    Put("3_1_2", {0, 0});
    Put("3_1_2", {0, 1});
    StartInRoom(*this, save);
    GoToBoard(*this);
    FollowUntilDone("0005");
    Run(1);
    ASSERT_EQ(OverlayName(), "");
    DragCell({0, 0}, {0, 1});
    EXPECT_EQ(OverlayName(), "MergeTutorial5");
}

TEST_F(MainTutorial, GoesOnAfterARestartAtEveryStep) {
    StartNewGame();
    // Nothing needs to be entered again after a restart, so the second callback is empty.
    FollowWithRestarts([] { return IsDone("0007_1"); }, [] {});
    EXPECT_TRUE(IsTaskDone("0_1_1"));
    // Order, repeats and further overlays are left open, since a restart may show a step again.
    EXPECT_THAT(seen, IsSupersetOf({"MergeTutorial1", "MergeTutorial2", "MergeTutorial3", "MergeTutorial4",
                                    "MergeTutorial62", "MergeTutorial63"}));
    ExpectBoardIsWhole();
}

TEST_F(MainTutorial, TheStoryCompletesALineBeforeItGoesOnAndCanBeSkipped) {
    StartNewGame();
    WaitFor("ConversationStory");
    Run(0.3);
    const std::string first = TextOf("ConversationStory/Bubble/Text");
    // Without the Next button the line is still under way. The first tap must bring the button and
    // keep the text, and only the second may change the line.
    ASSERT_FALSE(IsShown("Coach/Next"));
    TapAt({0, 300});
    EXPECT_TRUE(IsShown("Coach/Next"));
    EXPECT_EQ(TextOf("ConversationStory/Bubble/Text"), first);
    TapAt({0, 300});
    EXPECT_NE(TextOf("ConversationStory/Bubble/Text"), first);

    Tap("Coach/Skip");
    // Read from the save, not from the running game: skipping must have stored the story as done
    // already.
    EXPECT_TRUE(Contains(ReadSave().Tutorials, "0001"));
    EXPECT_EQ(OverlayName(), "SimpleTutorialCanvas");
}

TEST_F(MainTutorial, AMergeStepTakesOnlyItsOwnMove) {
    StartNewGame();
    FollowTo("MergeTutorial1");
    // None of these is the move asked for: a tap off to the side, a repeated check for the
    // tutorial, and drags that start or end in the wrong cell.
    TapAt({-800, 0});
    HomeCoach().CheckFirstMergeTutorial();
    DragCell({3, 4}, {2, 4});
    DragCell({2, 4}, {0, 0});
    EXPECT_EQ(OverlayName(), "MergeTutorial1");
    // The repeated check must not have stacked a second overlay on the first.
    EXPECT_EQ(ScreenFollower::Overlay()->Parent()->Children().size(), 1U);
    // A merge would have changed the id of the item in this cell.
    EXPECT_EQ(IdAt({2, 4}), "1_1_1");

    // Its item is taken away behind its back.
    ItemAt({2, 4}).OnRemove();
    Run(1);
    // A step that has lost its item must end as done, or the player would be held by a move that
    // is no longer possible.
    EXPECT_TRUE(IsDone("0003"));
    ExpectBoardIsWhole();
}

TEST_F(MainTutorial, ADropRefusedForWantOfEnergyIsAskedForAgainOnceThereIsSome) {
    StartNewGame();
    FollowTo("MergeTutorial4");
    Data().Energy = 0;
    // The player still makes the move that the hand shows. Without energy it opens the offer to
    // buy some, which is closed again.
    ASSERT_TRUE(player.Follow());
    Tap("BuyEnergy/Close");
    Run(2);
    // The step stays away for as long as there is no energy, and comes back below once there is.
    EXPECT_EQ(OverlayName(), "");

    Data().Energy = 5;
    Run(1);
    EXPECT_EQ(OverlayName(), "MergeTutorial4");
    FollowUntilDone("0006_1");
}

TEST_F(MainTutorial, StepsWhoseItemsAreMissingCountAsDone) {
    save = PreparedSave();
    Forget({"0003", "0004", "0005", "0006", "0006_1", "0006_2", "0006_3"});
    Put("3_1_1", {2, 4});
    Put("4_1_1", {3, 4});
    Put("3_1_2", {3, 3});
    Put("3_1_2", {4, 5});
    StartInRoom(*this, save);
    GoToBoard(*this);
    FollowToTheEnd();
    EXPECT_THAT(seen, ElementsAre("MergeTutorial63"));
    // These were forgotten above and are stored as done again, although the player saw a single
    // overlay.
    EXPECT_THAT(ReadSave().Tutorials, IsSupersetOf({"0003", "0006", "0006_2", "0006_3"}));
}

TEST_F(MainTutorial, WildTappingLeavesNothingBehind) {
    StartNewGame();
    Dice& dice = platform::Random();
    const auto anywhere = [&dice] { return Vec2(dice.Range(-200, 200), dice.Range(-200, 200)); };
    while (!IsDone("0007")) {
        // Up to six gestures while an overlay is up: moves 0, 2 and 4 are taps, and 1, 3 and 5 are
        // drags.
        for (int move = 0; move < 6 && ScreenFollower::Overlay(); ++move) {
            PressAt(anywhere());
            if (move % 2 == 1) MoveTo(anywhere());
            Release();
        }
        // After the wild input the screen must still ask for something that can be done. This also
        // carries the tutorial forward, so that the outer loop ends.
        ASSERT_TRUE(player.Follow()) << Describe();
    }
    FollowUntilDone("0007_1");
    ExpectBoardIsWhole();
}

}  // namespace
}  // namespace dwellmix
