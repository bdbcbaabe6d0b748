/*
 * Builds the home screen's task panel, its rows and the row shown when no tasks are left. The rows
 * are handed over as templates and made later by the panel's controller. A row carries both of its
 * looks, the furniture details and the room opening, and its controller shows one at a time.
 */
#include "progression/tasks/task_panel_layout.h"

#include "foundation/widgets/kit.h"
#include "progression/tasks/design_panel_layout.h"
#include "progression/tasks/task_card_layout.h"
#include "progression/tasks/task_item_controller.h"

namespace dwellmix {
namespace {

constexpr float kRowWidth = 1388;

// Spans 18 to 274 from the row's left edge. The frame is added after the picture, so that it lies
// over the picture's edges.
void AddPlace(SceneObject& row, TaskItemController& item) {
    SceneObject& place = row.AddChild("Place", {{146, 3}, {256, 180}, anchor::Left});
    item.HouseIcon = place.AddChild("Picture", Placement::Fill(Insets::All(7))).Add<Image>();
    kit::Plate(place, "Frame", "task_place_frame", Placement::Fill());
    item.txtPlaceName = kit::Label(place, "Name", {.size = 23, .colour = kWhite}, {{0, 22}, {228, 34}, anchor::Bottom});
}

SceneObject& BuildTaskItem(SceneObject& parent) {
    SceneObject& row = AddTaskRow(parent, "Task", kRowWidth);
    auto& item = row.Add<TaskItemController>();
    const TaskRowParts parts = BuildTaskRow(item);
    parts.finish.OnClick(item, &TaskItemController::OnBtnFinishClick);
    item.goType1 = parts.details;
    item.txtFurnitureName = parts.heading;
    // Lies left of the details, 202 to 22 before their edge, which in a row 1388 wide is 286 to
    // 466. It is still their child, so it disappears with them for a room's task.
    SceneObject& well =
        kit::Plate(parts.details, "Furniture", "well_mint", {{-112, 3}, {180, 180}, anchor::Left}).Object();
    item.RoomIcon = kit::Icon(well, "Icon", {}, Placement::Fill(Insets::All(8)));
    AddPlace(row, item);

    // The insets keep it clear of the place, which ends at 274, and of the button, which takes up
    // the last 254.
    item.goType4_5 = row.AddChild("Opening", Placement::Fill({296, 20, 270, 26}));
    kit::Icon(*item.goType4_5, "Key", "icon_key", {{70, 0}, {140, 140}, anchor::Left});
    TextStyle description = kit::Ink(34, TextAlign::Left);
    description.wrap = true;
    item.txtTaskDes = kit::Label(*item.goType4_5, "Description", description, Placement::Fill({160, 0, 0, 0}));

    // Copies the place of Finish, so BuildTaskRow must have run before. The controller never shows
    // the two together.
    const auto go = kit::TextButton(row, "Go", kit::Material::Sky, "txt_go", item.BtnFinish->place);
    go.button.OnClick(item, &TaskItemController::OnBtnGoClick);
    item.BtnGo = go.root;
    return row;
}

SceneObject& BuildEndRow(SceneObject& parent) {
    SceneObject& row = kit::Plate(parent, "AllDone", "card_gold", {.size = {kRowWidth, 680}}).Object();
    // Stands on its lower edge and spans 56 to 544; the heading beside it begins at 594.
    kit::Icon(row, "Guide", "guide_happy", {{300, 14}, {488, 600}, anchor::BottomLeft, {0.5F, 0}});
    kit::Label(row, "Heading", kit::Ink(56), {.at = {260, 80}, .size = {720, 80}}, "txt_tasks_all_done");
    kit::Label(row, "Note", kit::Note(36), {.at = {260, -60}, .size = {680, 170}}, "txt_tasks_all_done_des");
    return row;
}

}  // namespace

TaskPanelController& BuildTaskPanel(SceneObject& parent) {
    // Built at full height, because the list takes this as the most that the window may grow to.
    const auto popup = kit::Popup(parent, "TaskPanel", "txt_tasks", {1512, kTallestTaskWindow});
    auto& panel = popup.root.Add<TaskPanelController>();
    panel.view = popup.view;
    panel.pfTaskItem = {"Task", BuildTaskItem};
    panel.pfEndTask = {"AllDone", BuildEndRow};
    panel.pfDesignBtn = DesignButtonTemplate();
    panel.TaskContent = AddTaskList(popup);
    popup.close.OnClick(panel, &TaskPanelController::OnHide);
    // Hangs on the window and not on the body, so it keeps to the corner as the window shrinks.
    kit::RoundButton(popup.window, "Info", kit::Material::Sky, "glyph_info", {{28, -26}, {104, 104}, anchor::TopLeft})
        .OnClick(panel, &TaskPanelController::OnClickInfo);
    return panel;
}

}  // namespace dwellmix
