/*
 * Builds an event scene's HUD and ties its widgets to the controllers. The HUD controller is made
 * first and its two panels next, because the tiles pass their clicks and a badge to the task
 * panel. The event's number is read once, at the start, and handed to the parts that depend on it,
 * so the HUD is built for one event and does not follow a later change.
 */
#include "events/hud/event_hud_layout.h"

#include "board/board_controller.h"
#include "events/data/event_data_manager.h"
#include "events/data/event_looks.h"
#include "events/hud/event_level_panel_layout.h"
#include "events/hud/event_pieces_layout.h"
#include "events/hud/event_task_panel_layout.h"
#include "foundation/widgets/kit.h"
#include "progression/hud/hud_base_layout.h"

namespace dwellmix {
namespace {

using kit::Material;

void AddEventLevel(SceneObject& root, UIEventController& hud, int eventID) {
    SceneObject& level = root.AddChild("EventLevel", {{-196, -66}, {350, 124}, anchor::TopRight});
    // The bar spans -166 to 58 across and the emblem 36 to 156, so the emblem covers the bar's
    // right end.
    const auto progress = kit::ProgressBar(level, "Experience", {.at = {-54, 8}, .size = {224, 50}});
    progress.label.Object().place = Placement::Fill({16, 0, 30, 0});
    hud.eventProgressBar = progress.slider;
    hud.txtEventEXP = progress.label;
    hud.txtEventLevel = AddLevelEmblem(level, EventEmblem(eventID), {.at = {96, 0}, .size = {120, 120}}).level;
    // The click belongs to the whole frame, so the bar and the emblem both open the level panel.
    kit::Clickable(level).OnClick(hud, &UIEventController::OnBtnLevelEventClick);
    hud.goBtnLevel = level;
}

void AddTiles(SceneObject& root, UIEventController& hud) {
    const auto back = kit::TileButton(root, "Back", Material::Teal, "icon_house", "txt_home", kBoardBackTile);
    back.button.OnClick(hud, &UIEventController::OnBtnBackEventClick);
    hud.goBtnBack = back.root;

    const auto tasks = kit::TileButton(root, "Tasks", Material::Gold, "icon_tasks", "txt_tasks", kBoardTasksTile);
    // The panel is dereferenced here, so it must have been built before the tiles.
    tasks.button.OnClick(*hud.TaskEventPanelController, &TaskEventPanelController::OnShow);
    hud.goBtnTask = tasks.root;
    SceneObject& badge = kit::Badge(tasks.root, "Badge", Material::Coral, kTileBadge).root;
    // The badge starts hidden, and the task panel receives it in its Notification list.
    badge.SetActive(false);
    hud.TaskEventPanelController->Notification.emplace_back(badge);

    // The shop is looked up at the click, so it need not exist while the HUD is being built.
    kit::TileButton(root, "ShopButton", Material::Sky, "icon_shop", "txt_shop", kBoardShopTile).button.OnClick(hud, [] {
        EventShop().OnShowItems();
    });
}

}  // namespace

UIEventController& BuildEventHud(SceneObject& parent, BoardController& board) {
    const int eventID = EventData().EventID();
    SceneObject& root = kit::Layer(parent, "Hud", layer::kHud);
    auto& hud = root.Add<UIEventController>();
    // This is copied from the board as it stands now, so the board must have set it beforehand.
    hud.tfInQueue = board.tfInQueue;
    hud.TaskEventPanelController = BuildEventTaskPanel(root, eventID);
    hud.PanelLevelEventController = BuildEventLevelPanel(root, eventID);
    AddEventLevel(root, hud, eventID);
    AddTiles(root, hud);
    // The player's own level is claimed at home.
    BuildHudBase(hud).level.Object().ignoresPointer = true;
    return hud;
}

}  // namespace dwellmix
