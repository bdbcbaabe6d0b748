/*
 * Builds the event's task panel: a popup with a scrolling list, the rows that go into it, and a
 * faded line of guests that stands for further orders. No task row is made here; the controller
 * receives BuildRow as a template and each row made from it carries its own controller. The guest
 * pictures serve both the rows and the faded line.
 */
#include "events/hud/event_task_panel_layout.h"

#include "events/data/game_season_event_data_controller.h"
#include "events/hud/event_pieces_layout.h"
#include "foundation/widgets/kit.h"
#include "progression/tasks/task_card_layout.h"

namespace dwellmix {
namespace {

// The task rows and the line of waiting guests share this width, so they align in the list.
constexpr float kRowWidth = 1176;

decltype(TaskEvent1ItemController::IconList) Guests() {
    return {kit::Art("guest_bear"), kit::Art("guest_cat"), kit::Art("guest_rabbit"), kit::Art("guest_duck")};
}

SceneObject& AddQueue(SceneObject& list) {
    SceneObject& queue = list.AddChild("MoreGuests", {.size = {kRowWidth, kTaskRowHeight}});
    SceneObject& guests = kit::Row(queue, "Guests", {.at = {0, 22}}, 18);
    // The fade is set on the row of guests alone, so the note below keeps its full strength.
    guests.alpha = 0.5F;
    for (const Sprite& guest : Guests()) kit::Icon(guests, "Guest", {}, {.size = {155, 120}}).sprite = guest;
    kit::Label(queue, "Note", kit::Note(30), {.at = {0, -74}, .size = {1000, 48}}, "txt_event_more_guests");
    return queue;
}

SceneObject& BuildRow(SceneObject& parent) {
    SceneObject& row = AddTaskRow(parent, "Task", kRowWidth);
    auto& item = row.Add<TaskEvent1ItemController>();
    // The shared parts are built around the controller, so it has to be added to the row first.
    const TaskRowParts parts = BuildTaskRow(item);
    parts.heading.SetKey("txt_event_order");
    parts.finish.OnClick(item, &TaskEvent1ItemController::OnBtnFinishClick);
    // The icon starts without a picture, and the controller gets the four possible ones in
    // IconList.
    item.Icon = kit::Icon(row, "Guest", {}, {{136, 3}, {232, 180}, anchor::Left});
    item.IconList = Guests();
    return row;
}

}  // namespace

TaskEventPanelController& BuildEventTaskPanel(SceneObject& parent, int eventID) {
    const auto popup = kit::Popup(parent, "EventTaskPanel", {}, {1300, kTallestTaskWindow});
    auto& panel = popup.root.Add<TaskEventPanelController>();
    panel.view = popup.view;
    // The popup is made without a title key, and its title label becomes the field for the event's
    // name.
    panel.txtEventName = popup.title;
    panel.pfTaskItem = {"Task", BuildRow};
    panel.TaskContent = AddTaskList(popup);
    // The line is placed inside the list's content, so TaskContent must be set before this.
    panel.goMoreGuests = AddQueue(panel.TaskContent->Content());
    popup.close.OnClick(panel, &TaskEventPanelController::OnHide);
    kit::RoundButton(popup.window, "Info", kit::Material::Sky, "glyph_info", {{28, -26}, {104, 104}, anchor::TopLeft})
        .OnClick(panel, &TaskEventPanelController::OnClickInfo);
    // The season event has no clock here either, so txtTimeRemain is left unset for it.
    if (eventID != GameSeasonEventDataController::kSeasonEvent) {
        panel.txtTimeRemain = AddClockTag(popup.window, {{0, 18}, {280, 56}, anchor::Bottom});
        panel.UpdateEventTextTime("");
    }
    return panel;
}

}  // namespace dwellmix
