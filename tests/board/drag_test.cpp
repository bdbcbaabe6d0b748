/*
 * Drags items about the main board with simulated presses and moves, then checks the saved
 * records, the views and the recorded sounds. Each test puts its items into the save before it
 * calls Open, so that the board is built from them. Cells are {row, column}, and {6, 8} is the
 * last one. In an id such as 3_1_2 the first part is the chain and the last the level.
 */
#include "foundation/assets/resource_helper.h"
#include "tests/board/board_test.h"

namespace dwellmix {
namespace {

using enum ITEM_STATUS;
using testing::ElementsAre;

struct Dragging : BoardTest {};

TEST_F(Dragging, AMergeFollowsThePointerPopsAndOpensCartonsAtItsSides) {
    Put("3_1_1", {0, 0});
    Put("3_1_1", {3, 3}, COBWEBBED);
    Put("4_1_1", {3, 4}, SEAL_CARTON);
    Put("4_1_1", {4, 4}, SEAL_CARTON);
    Open();
    const ItemController& dragged = ItemAt({0, 0});
    PressAt(Where({0, 0}));
    GetStage().PointerMove(Where({3, 3}));
    EXPECT_LT(Distance(dragged.Object().Position(), Where({3, 3})), 0.1F);
    EXPECT_TRUE(dragged.effects->IsShowing(ITEM_EFFECT::effCanMerge));
    Run(0.3);
    Screenshot("board_drag");
    GetStage().PointerUp(Where({3, 3}));
    Run(0.2);
    Screenshot("board_merge");

    EXPECT_EQ(IdAt({0, 0}), "");
    EXPECT_EQ(IdAt({3, 3}), "3_1_2");
    EXPECT_TRUE(RecordAt({3, 3})->IsFree());
    EXPECT_TRUE(ItemAt({3, 3}).effects->IsShowing(ITEM_EFFECT::effSpawn));
    // {3, 4} shares a side with the merged cell and opens as far as a cobweb; {4, 4} touches it
    // only at a corner and stays sealed.
    EXPECT_EQ(RecordAt({3, 4})->ITEM_STATUS, COBWEBBED);
    EXPECT_EQ(RecordAt({4, 4})->ITEM_STATUS, SEAL_CARTON);
    EXPECT_EQ(audio.Count("sfx_merge_01"), 1);
    EXPECT_EQ(Board().GetCurrentUnlockItemLevel(3), 2);
    EXPECT_EQ(TextOf("InfoBar/Name"), "Screwdriver");
}

TEST_F(Dragging, AChainsHighestLevelOnlyRises) {
    save.CurrentUnlockItemLevel = {{"20", "5"}, {"3", "1"}};
    Open();
    // 20_4_2 is below the stored 5 and changes nothing, 3_1_2 lifts chain 3 from 1 to 2, and chain
    // 36 had no entry, so one is added.
    for (const char* id : {"20_4_2", "3_1_2", "36_4_2"}) Board().SetCurrentUnlockItemLevel(id);
    EXPECT_THAT(Data().CurrentUnlockItemLevel,
                ElementsAre(KeyValue{"20", "5"}, KeyValue{"3", "2"}, KeyValue{"36", "2"}));
}

TEST_F(Dragging, WhatCannotMergeIsPushedAsideOrStandsFirm) {
    Put("3_1_1", {0, 0}, DOUBLE_BUBBLE);
    Put("3_1_1", {3, 3});
    Put("3_1_7", {0, 8});
    Put("3_1_7", {6, 8});
    Put("4_1_1", {6, 0}, COBWEBBED);
    Open();
    DragCell({0, 0}, {3, 3});
    EXPECT_EQ(RecordAt({3, 3})->ITEM_STATUS, DOUBLE_BUBBLE);
    EXPECT_EQ(IdAt({4, 3}), "3_1_1");

    // Level 7 is the top of this chain, so the pair cannot merge. The last row has no cell below
    // it, and the item that gives way moves up to {5, 8}.
    DragCell({0, 8}, {6, 8});
    EXPECT_EQ(IdAt({5, 8}), "3_1_7");

    DragCell({5, 8}, {6, 0});
    DragCell({6, 0}, {2, 2});
    EXPECT_EQ(IdAt({5, 8}), "3_1_7");
    EXPECT_EQ(IdAt({6, 0}), "4_1_1");
}

TEST_F(Dragging, LandsOnTheLastCellTargetedUnlessThePlayerIsCalledAway) {
    Put("3_1_1", {3, 1});
    Open();
    PressAt(Where({3, 1}));
    MoveTo({-800, 12});
    Release();
    EXPECT_EQ(IdAt({3, 0}), "3_1_1");

    PressAt(Where({3, 0}));
    MoveTo(Where({3, 5}));
    // Losing the focus ends the drag without a drop: the item goes back to {3, 0} although {3, 5}
    // was its target.
    SetFocused(false);
    SetFocused(true);
    Run(1);
    EXPECT_EQ(IdAt({3, 0}), "3_1_1");
    EXPECT_LT(Distance(ItemAt({3, 0}).Object().Position(), Where({3, 0})), 0.1F);
}

TEST_F(Dragging, AnItemTakenByItsEdgeStillReachesTheCellBesideIt) {
    Put("3_1_1", {3, 1});
    Open();
    const Vec2 edge = Lerp(Where({3, 1}), Where({3, 2}), 0.5F);
    PressAt(edge - Vec2{3, 0});
    MoveTo(edge + Vec2{3, 0});
    MoveTo(Where({3, 2}));
    Release();
    EXPECT_EQ(IdAt({3, 2}), "3_1_1");
}

TEST_F(Dragging, ADragRefusedAtItsStartNeverTakesHold) {
    Put("3_1_1", {3, 1});
    Open();
    // Nothing here calls SetGlobalMove(true), yet the last drag has to work. The lock must lapse
    // by itself, and the press made under it must not turn into a drag then.
    Board().SetGlobalMove(false);
    PressAt(Where({3, 1}));
    MoveTo(Where({3, 2}));
    Run(1);
    MoveTo(Where({3, 3}));
    EXPECT_LT(Distance(ItemAt({3, 1}).Object().Position(), Where({3, 1})), 0.1F);
    Release();
    EXPECT_EQ(ItemAt({3, 1}).GetPlaceHolderParent(), nullptr);
    DragCell({3, 1}, {3, 3});
    EXPECT_EQ(IdAt({3, 3}), "3_1_1");
}

TEST_F(Dragging, AProducerThatWasPassedOverGoesBackToItsIdle) {
    Put("1_2_4", {3, 1});
    Put("1_2_4", {3, 3});
    Open();
    const Animator& motion = *ItemAt({3, 3}).effects->animator;
    PressAt(Where({3, 1}));
    MoveTo(Where({3, 3}));
    EXPECT_EQ(motion.CurrentState(), "ItemMergeOn");
    MoveTo(Where({3, 5}));
    EXPECT_EQ(motion.CurrentState(), "ItemTouchIdle");
}

TEST_F(Dragging, CellsWorkWhileATutorialHoldsThemOverItsDimmer) {
    Put("3_1_1", {2, 4});
    Put("3_1_1", {3, 4});
    Open();
    SceneObject& overlay = Scene().AddChild("Overlay", Placement::Fill());
    overlay.sortingOrder = 600;
    overlay.SetTakesPointer(true);
    for (const Point cell : {Point{2, 4}, Point{3, 4}}) Board().GetItemHolder(cell)->GetTransform().SetParent(overlay);
    ItemAt({3, 4}).SetIgnoreByTutorial(true);

    // The tutorial ignores {3, 4}, so it cannot be picked up, though the last drag may still merge
    // onto it. {0, 0} was not lifted over the dimmer, so the drop there is undone.
    DragCell({3, 4}, {2, 4});
    DragCell({2, 4}, {0, 0});
    EXPECT_EQ(IdAt({2, 4}), "3_1_1");
    DragCell({2, 4}, {3, 4});
    EXPECT_EQ(IdAt({3, 4}), "3_1_2");
}

TEST_F(Dragging, AnAutomaticDropNeverTakesTheCellOfTheItemInHand) {
    Put("2_2_5", {0, 0});
    Put("3_1_1", {1, 1});
    FillBoard();
    Open();
    // A producer with nothing left to drop would pass this test without proving anything.
    ASSERT_GT(RecordAt({0, 0})->CurrentSubTypeItemCandrop, 0);
    PressAt(Where({1, 1}));
    MoveTo(Where({1, 1}) + Vec2{30, 0});
    Board().CheckSubTypeDrop();
    Run(1);
    Release();
    EXPECT_EQ(Data().IIDOnBoard.size(), kBoardCells);
    EXPECT_EQ(IdAt({1, 1}), "3_1_1");
}

TEST_F(Dragging, MergesReleaseBubblesByChanceAndExperienceFromLevelFive) {
    Put("3_1_4", {0, 0});
    Put("3_1_4", {3, 3});
    Open();
    // With these rolls the two 3_1_4 leave a 3_1_5 at {3, 3}, a bubble with another 3_1_5 below it
    // and, as the result is of level 5, a 36_4_1.
    dice.Load({0, 99});
    DragCell({0, 0}, {3, 3});
    EXPECT_EQ(IdAt({4, 3}), "3_1_5");
    EXPECT_EQ(RecordAt({4, 3})->ITEM_STATUS, DOUBLE_BUBBLE);
    EXPECT_EQ(IdAt({4, 4}), "36_4_1");
}

TEST_F(Dragging, ThereIsNoSixthBubble) {
    Put("3_1_2", {0, 0});
    Put("3_1_2", {3, 3});
    for (int column = 0; column < 5; ++column) Put("4_1_3", {6, column}, DOUBLE_BUBBLE);
    Open();
    dice.Load({0, 0});
    DragCell({0, 0}, {3, 3});
    EXPECT_EQ(Board().CountBubbleItem(), 5);
}

TEST_F(Dragging, TheFirstBubbleIsALesson) {
    // With 0022 not yet done, the merge releases 27_4_1 instead of a bubble with its own 3_1_3,
    // and the tutorial is saved as done.
    std::erase(save.Tutorials, "0022");
    Put("3_1_2", {0, 0});
    Put("3_1_2", {3, 3});
    Open();
    DragCell({0, 0}, {3, 3});
    EXPECT_EQ(IdAt({4, 3}), "27_4_1");
    EXPECT_THAT(above->asked, ElementsAre("bubble"));
    EXPECT_TRUE(Contains(ReadSave().Tutorials, "0022"));
}

TEST_F(Dragging, AnItemThatTheTableLacksCanOnlyBeMovedAndStored) {
    Put("777_6_1", {0, 0});
    Put("777_6_1", {3, 3});
    Open();
    TapCell({0, 0}, 3);
    EXPECT_EQ(ItemAt({0, 0}).Icon->sprite, ResourceHelper::QuestionMask());
    EXPECT_FALSE(IsShown("BtnOpenChest") || IsShown("BtnInfo"));
    // Equal ids without a table row do not merge: the dragged item takes {3, 3} and pushes the
    // other to {4, 3}. One is then stored, and the other must survive the restart.
    DragCell({0, 0}, {3, 3});
    Drag(ItemAt({3, 3}), "BtnInventory");
    Reopen(0);
    EXPECT_EQ(IdAt({4, 3}), "777_6_1");
    EXPECT_EQ(Data().IIDInInventory.size(), 1);
}

}  // namespace
}  // namespace dwellmix
