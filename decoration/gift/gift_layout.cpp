/*
 * Builds the gift panel with both of its looks under one window: the closed box as a rig, and the
 * opened box with the rewards and the claim button. The references stored in the panel let it
 * switch between the two.
 */
#include "decoration/gift/gift_layout.h"

#include "foundation/widgets/kit.h"
#include "platform/scene/animator.h"

namespace dwellmix {
namespace {

// The rig and the still picture of the box both stand on this point, so the box keeps its place
// when one replaces the other.
constexpr Vec2 kBoxFoot{0, -300};

void AddRewards(CompleteRoomGiftPanel& panel, SceneObject& window) {
    SceneObject& opened = window.AddChild("Opened");
    panel.Obj2 = opened;
    kit::Icon(opened, "Glow", "glow", {.at = {0, 20}, .size = {760, 760}});
    kit::Icon(opened, "Box", "gift_box", {.at = kBoxFoot, .pivot = {0.5F, 0}});
    kit::Twinkle(opened, {.at = {0, 100}, .size = {900, 440}});
    panel.containt = kit::Row(opened, "Rewards", {.at = {0, 160}}, 30);
    // This is only a recipe: the row stays empty until the panel builds one chip for each entry of
    // the gift.
    panel.goReward = {"GiftReward", [](SceneObject& row) -> SceneObject& {
                          return kit::RewardChip(row, "Reward", {.size = {180, 216}}).Object();
                      }};
    kit::TextButton(opened, "Take", kit::Material::Leaf, "txt_claim", {.at = {0, -400}, .size = {380, 124}})
        .button.OnClick(panel, &CompleteRoomGiftPanel::OnRecieveGift);

    using enum Clip::Property;
    auto& rise = opened.Add<Animator>();
    rise.entryState = "Rise";
    // The tracks find their targets by the children's names. The rewards' rise ends at 160, the
    // height at which the row is placed, so a new position must be changed in both places.
    rise.AddState("Rise", {0.4F,
                           {{"Rewards", Y, {{0, -60}, {0.4F, 160, Ease::OutBack}}},
                            {"Rewards", Scale, {{0, 0.2F}, {0.4F, 1, Ease::OutBack}}},
                            {"Glow", Alpha, {{0, 0}, {0.3F, 1}}},
                            {"Take", Alpha, {{0, 0}, {0.3F, 1}}}}});
}

}  // namespace

CompleteRoomGiftPanel& BuildRoomGift(SceneObject& parent) {
    SceneObject& root = kit::Layer(parent, "RoomGift", layer::kReward);
    auto& panel = root.Add<CompleteRoomGiftPanel>();
    kit::Dimmer(root);
    SceneObject& window = root.AddChild("Window");
    panel.animation = kit::Animate(root, window);

    // The rays and the confetti belong to the window and to neither box, so hiding the closed box
    // does not cut them off.
    panel.Effect = kit::Rays(window, {.at = {0, 20}}).Object();
    panel.SkeletonGraphic = Rig::Build(window, "Closed", kit::RigArt("gift"));
    panel.Obj1 = panel.SkeletonGraphic->Object();
    panel.Obj1->place.at = kBoxFoot;
    AddRewards(panel, window);
    kit::Ribbon(window, "txt_room_gift", {.at = {0, 400}});
    panel.EffectOpen = kit::Confetti(window, {0, -60}).Object();
    return panel;
}

}  // namespace dwellmix
