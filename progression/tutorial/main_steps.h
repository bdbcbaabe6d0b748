// The table of the main tutorial: the chain that teaches the board, and the steps that other screens ask for.
#pragma once

#include "progression/tutorial/tutorial_step.h"

namespace dwellmix {

namespace MainStep {
inline constexpr char TimeSkip[] = "0013";
/// Shown by the chain, and saved by the last step on the event panel.
inline constexpr char EventEntry[] = "Event1_01";
}  // namespace MainStep

/// In order. The cells are those of the first board in the tables.
const std::vector<TutorialStep>& MainChain();

/// Points at the room's Play button with the text of that key, clear of the HUD's counters, and of the piece just
/// built when the words praise it.
TutorialStep PlayStep(std::string textKey);
const TutorialStep& StoryStep();
const TutorialStep& DeskStep();
const TutorialStep& CoreLoopStep();
const TutorialStep& LevelUpStep();
const TutorialStep& ClaimRewardStep();
const TutorialStep& InventoryStep();
const TutorialStep& SellStep();
const TutorialStep& BlueChestStep();
const TutorialStep& BubbleStep();
const TutorialStep& FreeBubbleStep();

/// The first task has been announced ready, and Play is refused until it is finished.
bool IsFirstTaskWaiting();

}  // namespace dwellmix
