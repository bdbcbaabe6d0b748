/*
 * Names the overlays of the main, event and seasonal tutorials and pairs each with its guide
 * pictures or loop card rows. The functions that take an index build the overlay's name from it,
 * without checking that such a tutorial exists.
 */
#include "progression/tutorial/tutorial_templates.h"

#include "foundation/toolkit/lists.h"
#include "progression/tutorial/overlay_layout.h"

namespace dwellmix {
namespace {

/// The overlays on which the guide cheers, and those on which she has an idea. On the others she waves.
constexpr int kCheering[] = {2, 5, 8, 9, 15, 62, 201, 715};
// An index should stand in one list only: `GetMergeTutorialCanvas` looks in the cheering list
// first, so that one would win.
constexpr int kThinking[] = {10, 13, 14, 16, 22, 112};

}  // namespace

Template GetConversationStory() {
    return StoryTemplate("Tutorials/ConversationStory", {"guide_wave", "guide_think", "guide_happy"});
}

Template GetSimpleTutorialCanvas() {
    return OverlayTemplate("Tutorials/SimpleTutorialCanvas", "guide_happy");
}

Template GetTaskListTutorial() {
    return OverlayTemplate("Tutorials/TaskListTutorial", "guide_think");
}

Template GetTutorialCoreLoop() {
    return LoopCardTemplate(
        "Tutorials/TutCoreLoop", "txt_how_to_play",
        {{{"1_2_4", "", "txt_loop_home_1"}, {"3_1_3", "", "txt_loop_home_2"}, {"", "icon_house", "txt_loop_home_3"}}});
}

Template GetMergeTutorialCanvas(int Index) {
    // Index 8 is in the cheering list and gets "guide_happy", 10 gets "guide_think", and 3, which
    // is in neither list, gets "guide_wave".
    const char* guide = Contains(kCheering, Index)   ? "guide_happy"
                        : Contains(kThinking, Index) ? "guide_think"
                                                     : "guide_wave";
    return OverlayTemplate("Tutorials/MergeTutorial" + std::to_string(Index), guide);
}

Template GetConversationStoryEvent() {
    return StoryTemplate("Tutorials/Event/ConversationStoryEvent", {"guide_baker", "guide_baker"});
}

Template GetTutorialCoreLoopEvent() {
    return LoopCardTemplate("Tutorials/Event/TutCoreLoopEvent", "txt_how_to_play",
                            {{{"", "icon_basket", "txt_loop_event_1"},
                              {"", "icon_tasks", "txt_loop_event_2"},
                              {"", "icon_trophy", "txt_loop_event_3"}}});
}

// Every index shows the same guide picture, unlike in the main tutorial.
Template GetMergeTutorialEventCanvas(int Index) {
    return OverlayTemplate("Tutorials/Event/MergeTutorialEvent" + std::to_string(Index), "guide_baker");
}

// The first two text keys are shared with the event's loop card, so a change to those texts shows
// on both cards.
Template GetTutorialCoreLoopSeason() {
    return LoopCardTemplate("Tutorials/SSEvent/Halloween/TutCoreLoop", "txt_how_to_play",
                            {{{"1111_1_1", "", "txt_loop_event_1"},
                              {"", "icon_tasks", "txt_loop_event_2"},
                              {"", "icon_gift", "txt_loop_season_3"}}});
}

Template GetMergeTutorialEventHalloweenCanvas(int Index) {
    return OverlayTemplate("Tutorials/SSEvent/Halloween/Tutorial" + std::to_string(Index), "guide_winter");
}

}  // namespace dwellmix
