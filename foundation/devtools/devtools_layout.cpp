/*
 * Builds the developers' overlay and connects its buttons to a CheatController. BuildDevTools
 * comes first, since the other public functions fill in the controller that it returns. Each
 * builds its part hidden and stores it in that controller, whose OnStart and button handlers show
 * it later. OnStart reads the entries once, so they have to be added before it runs.
 */
#include "foundation/devtools/devtools_layout.h"

#include "foundation/devtools/debugger_window.h"
#include "foundation/devtools/fps_display.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/language.h"
#include "platform/device.h"

namespace dwellmix {
namespace {

using kit::Material;

constexpr Vec2 kButtonSize{210, 96};
constexpr float kSpacing = 8;

/// The object's name is also its caption's key.
Button& AddButton(SceneObject& parent, const char* name, Material material, const Placement& place = {}) {
    // A place without a size takes kButtonSize; the card's "AddItem" button brings its own 176 by
    // 96.
    const auto parts = kit::TextButton(parent, name, material, {}, place.SizedOr(kButtonSize));
    parts.label.Object().Add<LabelLanguages>().KEY = name;
    return parts.button;
}

/// One of a pair that take turns in the same place.
SceneObject& AddToggle(SceneObject& parent, CheatController& cheats, const char* name, Material material,
                       void (CheatController::*action)()) {
    return AddButton(parent, name, material).OnClick(cheats, action).Object();
}

void AddEntryButtons(SceneObject& entry, CheatController& cheats) {
    // Uses the log window without a null check. The entry is shown only if CheckCheat passes, the
    // same condition on which BuildDevTools adds the window.
    AddButton(entry, "ShowLog", Material::Walnut).OnClick(cheats, [] {
        DebuggerWindow::Instance()->ShowWindow = true;
    });
    // The settings entry and the event entry both fill this pair of references, so the later call
    // decides which buttons take turns.
    cheats.BtnShowCheatIngame =
        AddToggle(entry, cheats, "ShowCheats", Material::Walnut, &CheatController::OnBtnShowCheatIngameClick);
    cheats.BtnHideCheatIngame =
        AddToggle(entry, cheats, "HideCheats", Material::Leaf, &CheatController::OnBtnHideCheatIngameClick);
    // Hidden until CheatController::OnStart finds that the device may cheat.
    entry.SetActive(false);
}

// The card is built on every device, but only ShowCheats(true) reveals it, and the button for that
// sits in an entry that is hidden elsewhere.
void AddItemCheat(SceneObject& boardScreen, CheatController& cheats) {
    SceneObject& card =
        kit::Plate(boardScreen, "CheatIngame", "card", {{-330, 40}, {200, 236}, anchor::Right}).Object();
    card.sortingOrder = layer::kHud;
    // Keeps taps on the card from reaching the board behind it.
    card.SetTakesPointer(true);
    cheats.inputField = kit::TextField(card, "ItemId", {}, {{0, 56}, {176, 96}});
    // Submitting the text does the same as the "AddItem" button.
    cheats.inputField->Submitted.Connect(cheats, &CheatController::OnBtnAddClick);
    AddButton(card, "AddItem", Material::Leaf, {{0, -48}, {176, 96}}).OnClick(cheats, &CheatController::OnBtnAddClick);
    cheats.CheatIngame = card;
    card.SetActive(false);
}

// The y given to a line is its distance below the top edge. Each is 50 high, so the version at 50
// sits right under the frame time at 0.
void AddFrameTime(SceneObject& overlay) {
    const auto line = [&overlay](const char* name, Colour colour, float y) -> Text& {
        Text& label = kit::Label(overlay, name, {.colour = colour, .align = TextAlign::Left},
                                 {{0, -y}, {0, 50}, {{0, 1}, {1, 1}}, {0.5F, 1}});
        label.alignTop = true;
        return label;
    };
    auto& display = overlay.Add<FPSDisplay>();
    display.Version = platform::Device().appVersion;
    display.txtFrameTime = line("FrameTime", kWhite, 0);
    display.txtVersion = line("BuildVersion", Colour::Hex(0xFF0000), 50);
}

void AddLogWindow(SceneObject& overlay) {
    constexpr Anchor kLowerHalf{{0, 0}, {1, 0.5F}};
    SceneObject& window = kit::Plate(overlay, "LogWindow", "card", {{5, 0}, {-10, 0}, kLowerHalf}).Object();
    window.Add<DragToMove>();
    // The component sits on the overlay and not on the window, because it must go on collecting
    // lines and watching for its key while the window is inactive.
    auto& log = overlay.Add<DebuggerWindow>();
    // The game logs as it plays, and the window would cover half the board all the time.
    log.AutoShow = false;
    log.TextStyle = kit::Note(24, TextAlign::Left);
    // Log lines may contain markup characters, which are to be shown as they are.
    log.TextStyle.rich = false;
    log.window = window;
    log.ScrollView = kit::ScrollColumn(window, "Lines", Placement::Fill({30, 90, 30, 24}), 2);
    const auto close =
        kit::TextButton(window, "CloseLog", Material::Coral, {}, {{110, -48}, {190, 76}, anchor::TopLeft});
    close.label.SetText("X");
    close.button.OnClick(log, &DebuggerWindow::OnClickClose);
    // From here on DebuggerWindow::OnUpdate sets this from ShowWindow each frame.
    window.SetActive(false);
}

}  // namespace

CheatController& BuildDevTools(SceneObject& parent, SceneObject& boardScreen) {
    SceneObject& overlay = kit::Layer(parent, "DevTools", layer::kDeveloper);
    auto& cheats = overlay.Add<CheatController>();
    AddItemCheat(boardScreen, cheats);
    // The controller above exists on every device, so callers can add their entries without
    // asking. The frame time and the log are left out elsewhere, which leaves
    // DebuggerWindow::Instance() null there.
    if (DataController::Instance().CheckCheat()) {
        AddFrameTime(overlay);
        AddLogWindow(overlay);
    }
    return cheats;
}

void AddCheatSetting(CheatController& cheats, SceneObject& slot) {
    SceneObject& entry = kit::Column(slot, "CheatSetting", {}, kSpacing);
    AddEntryButtons(entry, cheats);
    // The id buttons belong to the settings entry alone; an event's entry has only the log and the
    // cheats.
    cheats.BtnShowIDIngame =
        AddToggle(entry, cheats, "ShowIds", Material::Walnut, &CheatController::OnBtnShowIDIngameClick);
    cheats.BtnHideIDIngame =
        AddToggle(entry, cheats, "HideIds", Material::Leaf, &CheatController::OnBtnHideIDIngameClick);
    cheats.CheatSetting = entry;
}

void AddCheatTask(CheatController& cheats, SceneObject& taskPanel) {
    SceneObject& card = kit::Plate(taskPanel, "CheatTask", "card", {{102, 0}, {192, 280}, anchor::Left}).Object();
    kit::Label(card, "TaskIds", kit::Ink(32), Placement::Fill({12, 16, 12, 16})).Object().Add<TaskIdDisplay>();
    cheats.CheatTask = card;
    // ShowIDs(true) reveals it, and TaskIdDisplay fills in the text.
    card.SetActive(false);
}

void AddCheatInEvent(CheatController& cheats) {
    // Hangs on the controller's own overlay, so an event scene need not provide a slot.
    SceneObject& entry = kit::Column(cheats.Object(), "CheatInEventgame", {{310, 0}, {}, anchor::Left}, kSpacing);
    entry.sortingOrder = layer::kHud;
    AddEntryButtons(entry, cheats);
    cheats.CheatInEventgame = entry;
}

}  // namespace dwellmix
