// The overlays of all tutorials, by their names.
#pragma once

#include "platform/scene/instantiate.h"

namespace dwellmix {

Template GetConversationStory();
Template GetSimpleTutorialCanvas();
Template GetTaskListTutorial();
Template GetTutorialCoreLoop();
Template GetMergeTutorialCanvas(int Index);

Template GetConversationStoryEvent();
Template GetTutorialCoreLoopEvent();
Template GetMergeTutorialEventCanvas(int Index);

Template GetTutorialCoreLoopSeason();
Template GetMergeTutorialEventHalloweenCanvas(int Index);

}  // namespace dwellmix
