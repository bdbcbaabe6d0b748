/*
 * Builds the common parts of a task's row and the scrolling list that holds the rows. AddTaskRow
 * makes the bare plate, the caller puts its card component on it, and BuildTaskRow then fills that
 * card's fields and hands back the parts that the caller has to finish. The list's window follows
 * the height of its content.
 */
#include "progression/tasks/task_card_layout.h"

#include <algorithm>

#include "foundation/widgets/kit.h"
#include "progression/rewards/rewards_layout.h"

namespace dwellmix {
namespace {

/// Goes on the content of a list, after the group that arranges it.
class WindowFitter : public Component {
public:
    // The frame is what the window adds around the body. If the body took 700 of a window of 900,
    // the frame would be 200: content 434 high gives a window of 634, and content 1000 high stops
    // at 900.
    WindowFitter(SceneObject& window, const SceneObject& body)
        : window_(window), tallest_(window.Size().y), frame_(tallest_ - body.Size().y) {}

    void OnLayout() override { window_->place.size.y = std::min(Object().Size().y + frame_, tallest_); }

private:
    Ref<SceneObject> window_;
    float tallest_;
    float frame_;
};

}  // namespace

ScrollView& AddTaskList(const kit::PopupParts& popup) {
    ScrollView& list = kit::ScrollColumn(popup.body, "List", Placement::Fill(), 14);
    list.Content().Add<WindowFitter>(popup.window, popup.body);
    return list;
}

Template RequirementCellTemplate(Vec2 size) {
    return {"Need", [size](SceneObject& parent) -> SceneObject& {
                return kit::Clickable(kit::ItemChip(parent, "Need", {.size = size}).Object()).Object();
            }};
}

SceneObject& AddTaskRow(SceneObject& parent, std::string name, float width) {
    return kit::Plate(parent, std::move(name), "card", {.size = {width, kTaskRowHeight}}).Object();
}

TaskRowParts BuildTaskRow(TaskCard& card) {
    SceneObject& row = card.Object();
    card.readyLook = kit::Plate(row, "Ready", "card_done", Placement::Fill()).Object();
    card.pfItem = RequirementCellTemplate({120, 120});
    card.pfItemReward = RewardCellTemplate({98, 120});

    // Its centre lies 450 from the right edge, half its width, so it ends flush with the row.
    SceneObject& details = row.AddChild("Details", {{-450, 0}, {900, kTaskRowHeight}, anchor::Right});
    Text& heading = kit::Label(details, "Heading", kit::Ink(32, TextAlign::Left), {{196, 66}, {392, 48}, anchor::Left});
    card.Content = kit::Row(details, "Needs", {{196, -22}, {392, 120}, anchor::Left}, 16, 0);
    kit::Icon(details, "Divider", "task_divider", {.at = {412, 3}, .anchor = anchor::Left});
    kit::Label(details, "Caption", kit::Note(24), {{532, 66}, {200, 40}, anchor::Left}, "txt_rewards");
    card.RewardContent = kit::Row(details, "Rewards", {{532, -22}, {206, 120}, anchor::Left}, 10);

    // Put on the row and not in the details, so that it stays when a card hides the details.
    const auto finish =
        kit::TextButton(row, "Finish", kit::Material::Leaf, "txt_finish", {{-136, 0}, {236, 108}, anchor::Right});
    card.BtnFinish = finish.root;
    return {details, heading, finish.button};
}

}  // namespace dwellmix
