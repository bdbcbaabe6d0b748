// The tables of the event tutorials. The cells are those of each event's first board.
#pragma once

#include "progression/tutorial/tutorial_step.h"

namespace dwellmix {

/// The home screen's introduction of the timed events: the first of its steps, which leads to the others.
const TutorialStep& EventPanelStep();

const std::vector<TutorialStep>& BakeryChain();

const std::vector<TutorialStep>& SeasonChain();
/// The first of the steps on the open season pass.
const TutorialStep& SeasonPassStep();
const TutorialStep& SeasonCardStep();

// The rows that both chains have.
/// Its words name the item that the task waits for, `awaited`: it stays in view.
TutorialStep OpenTasksStep(std::string id, Template overlay, std::string text, std::string awaited);
/// Finishes the first task of the open panel, if it is ready.
TutorialStep FinishTaskStep(std::string id, Template overlay, std::string text);

}  // namespace dwellmix
