// The way into the first timed event, and the tutorial on its board.
#include "board/item.h"
#include "events/data/game_event_data_controller.h"
#include "events/hud/panel_event_controller.h"
#include "events/hud/panel_level_event_controller.h"
#include "events/hud/ui_event_controller.h"
#include "events/tutorial/event_steps.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/slider.h"
#include "platform/scene/widgets/text.h"
#include "progression/tutorial/main_steps.h"
#include "progression/tutorial/tutorial_templates.h"

namespace dwellmix {
namespace {

constexpr float kPanelSeconds = 0.4F;
/// The rewards of a task are seen to arrive.
constexpr float kRewardSeconds = 1;
constexpr Point kMarketBag{2, 2};
constexpr Point kOven{4, 6};
/// In the order that they go into the oven.
constexpr Point kIngredients[] = {{3, 6}, {3, 3}, {3, 2}};
constexpr char kStrawberry[] = "1004_1_1";
constexpr char kMuffin[] = "1011_1_1";

Template Overlay(int index) {
    return GetMergeTutorialEventCanvas(index);
}

// The cast is to a reference, so it throws std::bad_cast while the port has no
// PanelEventController bound. Call it only from steps that run where that panel exists.
PanelEventController& EventPanel() {
    return dynamic_cast<PanelEventController&>(TimedEventPanel());
}

// Looked up at each call instead of being kept, since the steps are static and can outlive a
// screen. The instance must exist when a step asks for it.
UIEventController& EventScreen() {
    return *UIEventController::instance;
}

PanelLevelEventController& LevelPanel() {
    return *EventScreen().PanelLevelEventController;
}

SceneObject* LevelButton() {
    return EventScreen().goBtnLevel;
}

/// "Your level", in the open level panel: its emblem and the bar that tasks fill.
SceneObject* PanelLevel() {
    // Climbs two parents from the text to reach the group around it, so this depends on how the
    // level panel nests its widgets.
    return LevelPanel().txtLevel->Object().Parent()->Parent();
}
SceneObject* PanelProgress() {
    return &LevelPanel().imgProgressBar->Object();
}

/// The bakery's card on the event panel, whose name the words say.
SceneObject* BakeryCard() {
    // The bakery's button has to be the first in BtnGo, and the list must not be empty.
    return EventPanel().BtnGo.front()->Parent();
}

/// The cards of all the events on offer, which the words say something of.
std::vector<Spot> EventCards() {
    std::vector<Spot> cards;
    for (std::size_t index = 0; index < PanelEventController::kOfferedEvents.size(); ++index) {
        // The steps are built once, so each card is looked up only when its spot is asked for. The
        // index is captured by value because the loop variable is gone by then. With fewer buttons
        // than offered events, the surplus spots give null.
        cards.emplace_back([index]() -> SceneObject* {
            const auto& buttons = EventPanel().BtnGo;
            return index < buttons.size() ? buttons[index]->Parent() : nullptr;
        });
    }
    return cards;
}

TutorialStep FirstDropStep() {
    TutorialStep step = DropStep("Event_Gameplay_0005", Overlay(5), "Event_Gameplay_0005_1", kMarketBag);
    // Selects the item in the bag's cell before the step begins. The result of ItemIn is used
    // unchecked, so the board must have an item at that cell by then.
    step.before = [] { ItemIn(kMarketBag)->OnSelectItem(true); };
    return step;
}

/// Its words are about the strawberry that the first drop gave.
TutorialStep SecondDropStep() {
    // Shares overlay 5 and the cell with the first drop, but has its own id, so the two are
    // separate steps.
    TutorialStep step = DropStep("Event_Gameplay_0005_2", Overlay(5), "Event_Gameplay_0005_2", kMarketBag);
    step.keepClear = {ItemSpot(kStrawberry)};
    return step;
}

/// The cell of an ingredient while it still waits to go into the oven.
Spot IngredientSpot(Point cell) {
    // The test runs each time the spot is asked for. It gives null when either cell is empty, when
    // the item is not free, or when the oven has no slot for that item's ID, so an ingredient
    // drops out of view once it no longer waits.
    return [cell]() -> SceneObject* {
        const IItem* item = ItemIn(cell);
        IItem* oven = ItemIn(kOven);
        const bool waits = item && oven && item->GetIngameItemData()->IsFree() &&
                           oven->CanDropIntoType8(item->GetIngameItemData()->ID) != IItem::kNoSlot;
        return waits ? CellSpot(cell)() : nullptr;
    };
}

/// "Drag all three ingredients into the oven, one by one": those still waiting beside the one to drag stay in view.
TutorialStep OvenStep(std::string id, Template overlay, Point ingredient) {
    TutorialStep step = MergeStep(std::move(id), std::move(overlay), "Event_Gameplay_0007_1", ingredient, kOven);
    // For the first ingredient, {3, 6}, the cells {3, 3} and {3, 2} are kept clear. By the third
    // step the same list names the first two cells, whose spots give null if they have been
    // emptied.
    for (const Point cell : kIngredients) {
        if (cell != ingredient) step.keepClear.push_back(IngredientSpot(cell));
    }
    return step;
}

}  // namespace

// The steps run look, go, confirm but are defined in reverse, because each one's then needs the
// address of the next. They are static so that those addresses stay valid after the return. Both
// look and confirm carry the EventEntry id, but look never completes it, which leaves that to the
// end of the sequence. Look is moot as soon as the timed event has any state other than None.
const TutorialStep& EventPanelStep() {
    // The step waits for the confirmation panel to be open, then for kPanelSeconds more, before it
    // points at the button.
    static const TutorialStep confirm{.id = MainStep::EventEntry,
                                      .overlay = Overlay(18),
                                      .text = {"Event_Gameplay_0018"},
                                      .when = [] { return EventPanel().PanelConfirm->IsOpen(); },
                                      .delay = kPanelSeconds,
                                      .spot = [] { return EventPanel().BtnConfirmYes; },
                                      .tap = [] { EventPanel().OnBtnConfirmYesClick(); }};
    static const TutorialStep go{.overlay = Overlay(17),
                                 .text = {"Event_Gameplay_0017"},
                                 .spot = [] { return EventPanel().BtnGo.front(); },
                                 .keepClear = {BakeryCard},
                                 .tap = [] { EventPanel().OnBtnGoCLick(GameEventDataController::kBakeryEvent); },
                                 .then = &confirm};
    static const TutorialStep look{
        .id = MainStep::EventEntry,
        .overlay = Overlay(16),
        .text = {"Event_Gameplay_0016"},
        .when = [] { return EventPanel().view->IsOpen(); },
        .isMoot = [] { return GameEventDataController::Instance().State() != TimedEventState::None; },
        .spot = BakeryCard,
        .keepClear = EventCards(),
        .completes = Never,
        .then = &go};
    return look;
}

// The steps depend on the board that the ones before them leave. The first merges carry one item
// along, from {3, 4} to {3, 3}, then to {3, 5} and to {3, 2}, and the merge after the drops ends
// on {3, 6}. Those last two cells are among the ingredients' cells, so a changed coordinate has to
// be changed in kIngredients and the later steps as well.
const std::vector<TutorialStep>& BakeryChain() {
    // Static and defined ahead of the chain, because the last step keeps a pointer to it.
    static const TutorialStep card{.kind = StepKind::Card, .overlay = GetTutorialCoreLoopEvent()};
    static const std::vector<TutorialStep> chain{
        {.id = "Event_Gameplay_0001",
         .kind = StepKind::Story,
         .overlay = GetConversationStoryEvent(),
         .text = {"Event_Gameplay_0001_1", "Event_Gameplay_0001_2"},
         .goesOn = true},
        MergeStep("Event_Gameplay_0002", Overlay(1), "Event_Gameplay_0002_1", {3, 4}, {3, 3}),
        MergeStep("Event_Gameplay_0003", Overlay(2), "Event_Gameplay_0003_1", {3, 3}, {3, 5}),
        MergeStep("Event_Gameplay_0004", Overlay(3), "Event_Gameplay_0004_1", {3, 5}, {3, 2}),
        FirstDropStep(),
        SecondDropStep(),
        MergeStep("Event_Gameplay_0006", Overlay(6), "Event_Gameplay_0006_1", {3, 4}, {3, 6}),
        OvenStep("Event_Gameplay_0007", Overlay(7), kIngredients[0]),
        OvenStep("Event_Gameplay_0008", Overlay(8), kIngredients[1]),
        OvenStep("Event_Gameplay_0009", Overlay(9), kIngredients[2]),
        BakeStep("Event_Gameplay_0010", Overlay(10), "Event_Gameplay_0010", kOven, "1008_9_73"),
        DropStep("Event_Gameplay_0011", Overlay(11), "Event_Gameplay_0011", kOven),
        OpenTasksStep("Event_Gameplay_0012", Overlay(12), "Event_Gameplay_0012", kMuffin),
        FinishTaskStep("Event_Gameplay_0013", Overlay(13), "Event_Gameplay_0013"),
        {.id = "Event_Gameplay_0014",
         .overlay = Overlay(14),
         .text = {"Event_Gameplay_0014"},
         .lull = kRewardSeconds,
         .spot = LevelButton,
         .tap = [] { EventScreen().OnBtnLevelEventClick(); }},
        {.id = "Event_Gameplay_0015",
         .overlay = Overlay(15),
         .text = {"Event_Gameplay_0015"},
         .when = [] { return LevelPanel().view->IsOpen(); },
         .opener = LevelButton,
         .spot = [] { return LevelPanel().ContainNext->Parent(); },
         .keepClear = {PanelLevel, PanelProgress},
         .tap = [] { LevelPanel().OnHide(); },
         .then = &card},
    };
    return chain;
}

}  // namespace dwellmix
