/*
 * Builds the reward panel and the templates for the icons it lists and those that fly. The two
 * flying objects share one look from `AddFlyingIcon` and differ in the component that drives them;
 * the first carries the template of the second, which it spawns for the flight. The panel gets its
 * cell template and content row here, and fills them when it is shown.
 */
#include "progression/rewards/rewards_layout.h"

#include "foundation/widgets/drop_item_fly.h"
#include "foundation/widgets/kit.h"
#include "progression/hud/ui_main_controller.h"
#include "progression/rewards/item_done_task_controller.h"

namespace dwellmix {
namespace {

SceneObject& AddFlyingIcon(SceneObject& parent, std::string name) {
    SceneObject& root = parent.AddChild(std::move(name));
    root.sortingOrder = layer::kFlight;
    // The glow is 170 wide against the icon's 104, so 33 show on each side. The icon starts
    // without a picture and gets it through `DisplayItem`.
    kit::Icon(root, "Glow", "glow", {.size = {170, 170}});
    root.Add<DisplayItem>().image = kit::Icon(root, "Icon", {}, {.size = {104, 104}});
    return root;
}

SceneObject& BuildFlyItem(SceneObject& parent) {
    return AddFlyingIcon(parent, "FlyItem").Add<DropItemFly>().Object();
}

SceneObject& BuildFlyingReward(SceneObject& parent) {
    auto& reward = AddFlyingIcon(parent, "FlyingReward").Add<ItemDoneTaskController>();
    // Since both objects look alike, the change from one to the other does not show.
    reward.pfFlyItem = {"FlyItem", BuildFlyItem};
    return reward.Object();
}

}  // namespace

Template FlyingRewardTemplate() {
    return {"FlyingReward", BuildFlyingReward};
}

Template RewardCellTemplate(Vec2 size) {
    // The size is captured by value, as the template is used after this call has returned.
    return {"Reward", [size](SceneObject& parent) -> SceneObject& {
                return kit::RewardChip(parent, "Reward", {.size = size}).Object();
            }};
}

RewardPanelController& BuildRewardPanel(SceneObject& parent, UIMainController& hud) {
    const auto popup = kit::Popup(parent, "RewardPanel", "txt_rewards", {1040, 680});
    popup.root.sortingOrder = layer::kReward;
    auto& panel = popup.root.Add<RewardPanelController>();
    panel.view = popup.view;
    panel.hud = hud;
    panel.pfItem = RewardCellTemplate({180, 220});

    kit::Label(popup.body, "Caption", kit::Ink(38), {{0, -50}, {860, 60}, anchor::Top}, "txt_rewards_for_you");
    // Four cells of 180 with gaps of 24 take 792 of the 920; five would take 996 and have to
    // scroll.
    panel.TaskContent = kit::ScrollRow(popup.body, "Rewards", {.at = {0, 40}, .size = {920, 250}}, 24).Content();
    kit::Twinkle(popup.body, {.at = {0, 40}, .size = {820, 300}});
    kit::TextButton(popup.body, "Claim", kit::Material::Leaf, "txt_claim", {{0, 76}, {380, 120}, anchor::Bottom})
        .button.OnClick(panel, &RewardPanelController::OnClaim);
    // Closing counts as claiming, so a waiting list cannot be dismissed unpaid.
    popup.close.OnClick(panel, &RewardPanelController::OnClaim);
    kit::Confetti(popup.window, {0, 200});
    return panel;
}

}  // namespace dwellmix
