/*
 * Builds the ladder's button and its panel from kit widgets, and hands each controller references
 * to the parts it will change later. The panel is a popup holding a scrolling row of steps, with
 * one long progress bar beneath them, and a footer of buttons and counters. No player's progress
 * is read here. The panel's SetUpdata brings that in and shows the view, so the references must
 * all be set before it is called.
 */
#include "services/ads/ladder/ladder_layout.h"

#include "foundation/assets/resource_helper.h"
#include "foundation/widgets/kit.h"
#include "progression/hud/home_hud_layout.h"
#include "progression/widgets/scroll_controllers.h"

namespace dwellmix {
namespace {

using kit::Material;

constexpr Vec2 kBarSize{4086.5F, 25};
// Twenty steps have nineteen gaps between them, so the pitch is 4086.5 / 19, about 215.08. The bar
// thus runs from the middle of the first step to the middle of the last.
constexpr float kStepPitch = kBarSize.x / (kLadderSteps - 1);
// A box is exactly one pitch wide. The boxes must stand edge to edge, or the bar drifts away from
// the numbers.
constexpr Vec2 kStepSize{kStepPitch, 320};
constexpr Vec2 kPrizeAt{0, 44};
constexpr Vec2 kPrizeSize{168, 196};
constexpr float kBarLevel = -112;

Sprite IconOf(const KeyValue& reward) {
    if (reward.Key == LadderReward::Coin) return ResourceHelper::IconCoin();
    if (reward.Key == LadderReward::Gem) return ResourceHelper::IconGem();
    if (reward.Key == LadderReward::Energy) return ResourceHelper::IconEnergy();
    // Here the key is an item id such as "23_6_1", which also names the icon.
    return ResourceHelper::GetIconSprite(reward.Key);
}

/// It belongs to the first step, so that the list holds only steps and each of them lies over it.
SceneObject& AddProgressBar(SceneObject& firstStep) {
    // The pivot is on the left edge, so a change of width moves only the right end. Track and fill
    // share this placement, and the fill is added second to lie over the track.
    const Placement bar{.at = {0, kBarLevel}, .size = kBarSize, .pivot = {0, 0.5F}};
    SceneObject& track = firstStep.AddChild("Track", bar);
    track.Add<Image>(nullptr, Image::Fit::Plain).tint = Colour::Hex(0xD9B07C);
    SceneObject& fill = firstStep.AddChild("Progress", bar);
    fill.Add<Image>(nullptr, Image::Fit::Plain).tint = Colour::Hex(0x79C841);
    return fill;
}

VideoAdsPanelController::Step FillStep(SceneObject& box, int number, const KeyValue& reward) {
    // The highlight is made before the prize so that it lies behind it.
    SceneObject& highlight = kit::Icon(box, "Next", "ads_next_step", {.at = kPrizeAt - Vec2{0, 12}}).Object();
    kit::RewardChip(box, "Prize", {.at = kPrizeAt, .size = kPrizeSize}).SetUpData(IconOf(reward), "+" + reward.Value);
    const Placement onBar{.at = {0, kBarLevel}, .size = {72, 72}};
    const auto badge = kit::Badge(box, "Number", Material::Plum, onBar);
    badge.label.SetText(std::to_string(number));
    // The tick and the number badge share one spot on the bar. The controller shows one or the
    // other, depending on whether the step has been paid. The values follow the field order of
    // Step: tick, number, highlight.
    return {kit::Icon(box, "Tick", "mark_done", onBar).Object(), badge.root, highlight};
}

// Makes one box for each reward, in order, so that steps[i] stands for rewards[i] and is named
// "Box" followed by i + 1. The controller relies on both when it marks steps and scrolls to one.
void AddSteps(SceneObject& body, VideoAdsPanelController& panel, const KeyValues& rewards) {
    SceneObject& card = kit::Plate(body, "Ladder", "card", {.at = {0, -8}, .size = {1400, 366}}).Object();
    ScrollView& list = kit::ScrollRow(card, "Steps", Placement::Fill({12, 18, 12, 28}), 0);
    for (int number = 1; const KeyValue& reward : rewards) {
        SceneObject& box = list.Content().AddChild("Box" + std::to_string(number), {.size = kStepSize});
        // The bar goes into the first box before FillStep adds anything there. Added later, it
        // would cover that step's number and tick.
        if (number == 1) panel.progressBar = AddProgressBar(box);
        panel.steps.push_back(FillStep(box, number++, reward));
    }
    // This is the width for kLadderSteps steps, whatever the length of `rewards`, so the two must
    // agree for the bar to end at the last step.
    panel.fullBarWidth = kBarSize.x;
    panel.scrollSnap = list.Object().Add<ScrollSnapController>();
}

void AddFooter(SceneObject& body, VideoAdsPanelController& panel) {
    // The watch and wait buttons take the same place, and the controller keeps just one of them
    // active.
    const Placement middle{{0, 76}, {420, 128}, anchor::Bottom};
    const auto claim = kit::TextButton(body, "Watch", Material::Plum, "txt_watch", middle, "icon_video");
    claim.button.OnClick(panel, &VideoAdsPanelController::OnBtnWatchClick);
    panel.claimButton = claim.root;
    // It has no text key because its label is the countdown, which the controller writes.
    const auto wait = kit::TextButton(body, "Wait", Material::Plum, {}, middle, "icon_clock");
    wait.button.SetInteractable(false);
    panel.waitButton = wait.root;
    panel.cooldownText = wait.label;

    panel.quotaText = kit::Pill(body, "Quota", Material::Walnut, {{230, 80}, {420, 56}, anchor::BottomLeft}).label;
    panel.resetText = kit::Pill(body, "Reset", Material::Sky, {{-230, 80}, {420, 56}, anchor::BottomRight}).label;
}

}  // namespace

FreeRubyVideoRewards& BuildFreeVideosButton(SceneObject& slot, SceneObject& canvas) {
    const auto tile = kit::TileButton(slot, "FreeVideos", Material::Plum, "ads_television", "txt_videos_button",
                                      {.size = kOfferTileSize});
    auto& ladder = tile.root.Add<FreeRubyVideoRewards>();
    ladder.canvas = canvas;
    ladder.quotaText = kit::Badge(tile.root, "Quota", Material::Coral, {{-12, -12}, {54, 54}, anchor::TopRight}).label;
    // The click goes to the ladder component on the tile itself, which has been given the canvas
    // above.
    tile.button.OnClick(ladder, &FreeRubyVideoRewards::OnClickClaim);
    return ladder;
}

VideoAdsPanelController& BuildVideoAdsPanel(SceneObject& parent, const KeyValues& rewards) {
    const auto popup = kit::Popup(parent, "VideoAdsPanel", "txt_videos_title", {1520, 860});
    // The controller sits on the popup's root, while the widgets go into its body.
    auto& panel = popup.root.Add<VideoAdsPanelController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &VideoAdsPanelController::OnClose);

    kit::Icon(popup.body, "Television", "ads_television", {{-520, -82}, {176, 176}, anchor::Top});
    kit::Label(popup.body, "Invitation", kit::Note(36), {{0, -92}, {820, 110}, anchor::Top}, "txt_videos_invitation");
    kit::Icon(popup.body, "Gift", "icon_gift", {{520, -90}, {140, 140}, anchor::Top});
    AddSteps(popup.body, panel, rewards);
    AddFooter(popup.body, panel);
    return panel;
}

}  // namespace dwellmix
