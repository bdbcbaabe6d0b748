// The tutorial on the season's board and its pass.
#include "board/board_controller.h"
#include "events/board/item_in_queue_event_controller.h"
#include "events/pass/battle_pass_controller.h"
#include "events/pass/battle_pass_data_controller.h"
#include "events/pass/battle_pass_element_controller.h"
#include "events/pass/battle_pass_panel_controller.h"
#include "events/tutorial/event_steps.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/slider.h"
#include "platform/scene/widgets/text.h"
#include "progression/tutorial/tutorial_templates.h"

namespace dwellmix {
namespace {

constexpr float kPanelSeconds = 0.4F;
/// Rewards are seen to arrive.
constexpr float kRewardSeconds = 1;
constexpr Point kMiddle{3, 4};
constexpr Point kStove{2, 2};
constexpr char kHotCocoa[] = "1111_1_1";
constexpr char kSnowman[] = "1104_1_4";

Template Overlay(int index) {
    return GetMergeTutorialEventHalloweenCanvas(index);
}

BoardController& Board() {
    return BoardController::InPlay();
}

BattlePassController& Pass() {
    return *BattlePassDataController::instance->Object().Get<BattlePassController>();
}

SceneObject* FirstFreeReward() {
    const auto* first = Pass().panel ? Pass().panel->Content->GetInChildren<BattlePassElementController>() : nullptr;
    return first ? &first->free.button->Object() : nullptr;
}

/// The pass's level and the bar that tasks fill, which its words are about.
SceneObject* PassProgress() {
    return Pass().panel ? &Pass().panel->imgProgressLevel->Object() : nullptr;
}
SceneObject* PassLevel() {
    return Pass().panel ? Pass().panel->txtLevel->Object().Parent() : nullptr;
}

/// The pass that the words name, by its title, and how long it lasts.
SceneObject* PassTitle() {
    return Pass().panel ? Pass().panel->Object().Find("Window/Ribbon") : nullptr;
}
SceneObject* PassCountdown() {
    return Pass().panel ? Pass().panel->txtCountDown->Object().Parent() : nullptr;
}

/// The gift of the last level, beside the ladder, and its caption.
SceneObject* TopPrize() {
    return Pass().panel ? &Pass().panel->topPrize->Object() : nullptr;
}
SceneObject* TopPrizeCaption() {
    return Pass().panel ? Pass().panel->topPrize->Object().Parent()->Find("Caption") : nullptr;
}

/// The reward of a level on one track; those scrolled out of sight are not kept clear.
Spot Gift(int level, BPType track) {
    return [level, track]() -> SceneObject* {
        const SceneObject* content = Pass().panel ? Pass().panel->Content.Get() : nullptr;
        if (!content || std::ssize(content->Children()) < level) return nullptr;
        const auto* row = content->Children()[level - 1]->Get<BattlePassElementController>();
        if (!row) return nullptr;
        return &(track == BPType::VIP ? row->vip : row->free).button->Object();
    };
}

/// "Tasks fill your season pass, with a gift at every level": the pass by its title and countdown, the bar and level
/// that tasks fill, and the gifts, up to the top prize. The hand on the close button, just above the countdown, cannot
/// help but cover its end: that step leaves it out, and the countdown's words keep the guide off it.
std::vector<Spot> PassKeptClear(bool withCountdown = true) {
    std::vector<Spot> spots{PassTitle, PassProgress, PassLevel, TopPrize, TopPrizeCaption};
    if (withCountdown) spots.push_back(PassCountdown);
    for (int level = 1; level <= BattlePassDataController::MAX_BPLEVEL; ++level) {
        for (const BPType track : {BPType::Free, BPType::VIP}) spots.push_back(Gift(level, track));
    }
    return spots;
}

void PlaceQueuedItem() {
    // The button of a reward that is still in flight has not been made yet.
    Board().InitInQueueItem();
    auto* button = dynamic_cast<ItemInQueueEventController*>(Board().goInQueue.Get());
    if (button) button->TutorialOnClick(kMiddle);
}

bool IsQueueEmpty() {
    return Board().ListItemInQueue().empty();
}

}  // namespace

const TutorialStep& SeasonCardStep() {
    static const TutorialStep card{.kind = StepKind::Card, .overlay = GetTutorialCoreLoopSeason()};
    return card;
}

const TutorialStep& SeasonPassStep() {
    static const TutorialStep close{.overlay = Overlay(18),
                                    .text = {"SSEvent2_Gameplay_0005_1"},
                                    .lull = kRewardSeconds,
                                    .spot = [] { return Pass().panel ? Pass().panel->BtnClose.Get() : nullptr; },
                                    .keepClear = PassKeptClear(false),
                                    .tap =
                                        [] {
                                            if (Pass().panel) Pass().panel->OnHide();
                                        },
                                    .then = &SeasonCardStep()};
    static const TutorialStep claim{.id = "SSEvent2_Gameplay_0017",
                                    .overlay = Overlay(17),
                                    .text = {"SSEvent2_Gameplay_0005_1"},
                                    .when = [] { return Pass().panel != nullptr; },
                                    .delay = kPanelSeconds,
                                    .spot = FirstFreeReward,
                                    .keepClear = PassKeptClear(),
                                    .tap =
                                        [] {
                                            if (Pass().panel) Pass().panel->FreeBPTutorial();
                                        },
                                    .then = &close};
    return claim;
}

const std::vector<TutorialStep>& SeasonChain() {
    static const std::vector<TutorialStep> chain{
        {.id = "SSEvent2_Gameplay_0001",
         .overlay = Overlay(1),
         .text = {"SSEvent2_Gameplay_0001_1"},
         .spot = CellSpot(kMiddle),
         .goesOn = true},
        MergeStep("SSEvent2_Gameplay_0002", Overlay(2), "SSEvent2_Gameplay_0001_2", {3, 4}, {3, 3}),
        MergeStep("SSEvent2_Gameplay_0003", Overlay(3), "SSEvent2_Gameplay_0001_2", {3, 3}, {3, 2}),
        MergeStep("SSEvent2_Gameplay_0004", Overlay(4), "SSEvent2_Gameplay_0002_1", {3, 2}, kStove),
        MergeStep("SSEvent2_Gameplay_0005", Overlay(5), "SSEvent2_Gameplay_0002_1", {4, 2}, kStove),
        BakeStep("SSEvent2_Gameplay_0006", Overlay(6), "SSEvent2_Gameplay_0002_2", kStove, "1108_9_1"),
        DropStep("SSEvent2_Gameplay_0007", Overlay(7), "SSEvent2_Gameplay_0002_2", kStove),
        OpenTasksStep("SSEvent2_Gameplay_0008", Overlay(8), "SSEvent2_Gameplay_0002_3", kHotCocoa),
        FinishTaskStep("SSEvent2_Gameplay_0009", Overlay(9), "SSEvent2_Gameplay_0002_3"),
        {.id = "SSEvent2_Gameplay_0010",
         .overlay = Overlay(10),
         .text = {"SSEvent2_Gameplay_0003_1"},
         .when = [] { return !IsQueueEmpty() && std::ssize(Board().IIDOnBoard()) < kBoardCells; },
         .lull = kRewardSeconds,
         .spot = [] { return Board().goInQueue ? &Board().goInQueue->Object() : nullptr; },
         // Where the snowflake is to land: she stands by it while it is still on its way.
         .keepClear = {[] { return Board().tfInQueue.Get(); }},
         .tap = PlaceQueuedItem,
         .completes = IsQueueEmpty,
         .goesOn = true},
        MergeStep("SSEvent2_Gameplay_0011", Overlay(11), "SSEvent2_Gameplay_0004_1", {3, 4}, {3, 5}),
        MergeStep("SSEvent2_Gameplay_0012", Overlay(12), "SSEvent2_Gameplay_0004_1", {3, 5}, {3, 6}),
        MergeStep("SSEvent2_Gameplay_0013", Overlay(13), "SSEvent2_Gameplay_0004_1", {3, 6}, {4, 6}),
        OpenTasksStep("SSEvent2_Gameplay_0014", Overlay(14), "SSEvent2_Gameplay_0004_2", kSnowman),
        FinishTaskStep("SSEvent2_Gameplay_0015", Overlay(9), "SSEvent2_Gameplay_0004_2"),
        {.id = "SSEvent2_Gameplay_0016",
         .overlay = Overlay(16),
         .text = {"SSEvent2_Gameplay_0005_1"},
         .lull = kRewardSeconds,
         .spot = [] { return &Pass().Object(); },
         .tap = [] { Pass().OnClickBPBtn(); },
         .then = &SeasonPassStep()},
    };
    return chain;
}

}  // namespace dwellmix
