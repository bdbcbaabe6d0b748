/*
 * Runs the ladder's panel while it is open. SetUpdata binds it to a ladder, copies the last watch
 * time and the cooldown, and subscribes to the global timer. Each tick then redraws the
 * countdowns, and rebuilds the whole state once the wait is over. Watching a video closes the
 * panel, and the reward goes to the ladder, which outlives it.
 */
#include "services/ads/ladder/video_ads_panel_controller.h"

#include <algorithm>

#include "foundation/startup/firebase_service_controller.h"
#include "foundation/toolkit/tool_helper.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "progression/widgets/scroll_controllers.h"
#include "services/ads/ladder/free_ruby_video_rewards.h"

namespace dwellmix {
namespace {

/// The steps before and after these are in view at the ends of the list.
constexpr int kFirstStepScrolledTo = 4;
// Count 6 scrolls to "Box7". Counts 0 to 2 need no scrolling, and from 17 upwards the target stays
// "Box18".
constexpr int kLastStepScrolledTo = 18;
constexpr float kCloseSeconds = 0.2F;

}  // namespace

void VideoAdsPanelController::SetUpdata(FreeRubyVideoRewards& ladder) {
    // This comes first because everything below reads the record through ladder_, as does OnStart.
    // ShowCountdowns also needs the times that ReSetUpData copies.
    ladder_ = ladder;
    ReSetUpData();
    ShowCountdowns();
    view->Show();
}

void VideoAdsPanelController::OnStart() {
    const int next = std::min(ladder_->Record().Count + 1, kLastStepScrolledTo);
    if (next >= kFirstStepScrolledTo) {
        Object().RebuildLayout();
        scrollSnap->ReDstance();
        scrollSnap->MoveToObject("Box" + std::to_string(next));
    }
    FirebaseServiceController::AdsRewardOffer(AdPlacement::Relax);
}

void VideoAdsPanelController::ReSetUpData() {
    const FreeVideosAdsData& record = ladder_->Record();
    lastWatch_ = FreeRubyVideoRewards::LastWatch();
    cooldown_ = Ads().GetAdsSettingByName(AdPlacement::Relax).adsCooldown;
    const int quota = Ads().GetRemainQuota(AdPlacement::Relax);
    // The remaining quota counts as well as the cooldown, so the wait button can be showing with
    // no time left to wait.
    const bool claimable = record.IsClaimable(GameClock() - lastWatch_, cooldown_, quota);
    claimButton->SetActive(claimable);
    waitButton->SetActive(!claimable);
    quotaText->SetKey("txt_videos_left", std::max(0, quota));
    GlobalTimer::Instance().SubcribeITimer(*this);

    // Count is the index of the next step. At 3, steps 0 to 2 are ticked and step 3 is
    // highlighted. At 20 all are ticked and none is highlighted.
    for (int i = 0; i < std::ssize(steps); ++i) {
        steps[i].tick->SetActive(i < record.Count);
        steps[i].number->SetActive(i >= record.Count);
        steps[i].highlight->SetActive(i == record.Count);
    }
    constexpr int kGaps = kLadderSteps - 1;
    // The conversion to float prevents an integer division, which would give 0 until the last gap.
    // Count 5 gives 5 / 19 of the width, about 1075, which reaches the sixth step. Count 20 is
    // held at the full width.
    progressBar->place.size.x = float(std::clamp(record.Count, 0, kGaps)) / kGaps * fullBarWidth;
}

void VideoAdsPanelController::OnTick() {
    // If the quota or the ladder is used up, the claim button stays hidden and this refresh
    // repeats on every tick, so ReSetUpData must bear being run again.
    if (CooldownLeft() == 0 && !claimButton->IsActive()) ReSetUpData();
    ShowCountdowns();
}

void VideoAdsPanelController::ShowCountdowns() {
    resetText->SetText(Translate("videos_ads_Time_left") + " " +
                       ToolHelper::GetTextTime(ToolHelper::GetSecondsLeft(23, 59, 59), false));
    const double left = CooldownLeft();
    // With no time left, the wait button can only mean that the quota or the ladder is used up,
    // hence the word about tomorrow.
    cooldownText->SetText(left > 0 ? ToolHelper::GetTextTime(left, true) : Translate("txt_videos_tomorrow"));
}

double VideoAdsPanelController::CooldownLeft() const {
    // A finished ladder has nothing to wait for, even just after a video. Otherwise a cooldown of
    // 60 with 45 seconds gone leaves 15.
    return ladder_->Record().Count < kLadderSteps ? std::max(0.0, cooldown_ - (GameClock() - lastWatch_)) : 0;
}

void VideoAdsPanelController::OnBtnWatchClick() {
    if (!platform::Http().IsNetworkReachable()) return Hud().ShowInGameNotification(Translate("txt_need_internet"));
    // The callback captures the ladder and not the panel, because OnClose below discards the panel
    // without waiting for the reward.
    FreeRubyVideoRewards& ladder = *ladder_;
    Ads().ShowVideoReward(
        AdPlacement::Relax, ladder, [&ladder] { ladder.OnEarnReward(); }, {}, 0);
    platform::Prefs().Save();
    OnClose();
}

void VideoAdsPanelController::OnClose() {
    // Unsubscribing comes first, so that no tick reaches a panel that is being discarded.
    GlobalTimer::Instance().UnSubcribeITimer(*this);
    view->Discard(kCloseSeconds);
}

}  // namespace dwellmix
