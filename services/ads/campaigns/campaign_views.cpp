/*
 * Brings campaign media to the screen and reports what the player does with it. The icon reports
 * itself as shown, while the full-screen views are reported by the controller that opens them. All
 * views share one path for clicks: the tap opens the link and sets a flag, and the return to the
 * game sends the report. The full-screen views stop game time, so the video and its countdown run
 * on real time.
 */
#include "services/ads/campaigns/campaign_views.h"

#include "foundation/assets/audio_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/player_classify_controller.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/image_codec.h"
#include "platform/log.h"
#include "platform/scene/stage.h"
#include "platform/scene/tween.h"
#include "platform/url.h"
#include "services/ads/campaigns/vtr_ads_controller.h"

namespace dwellmix {
namespace {

// Must stay above the one second that the controller waits before it loads the stored campaigns,
// or the icon's single try would find none.
constexpr float kIconDelay = 1.5F;
constexpr std::string_view kIconTask = "0_1_7";
/// The tiers above it have paid.
constexpr int kLastIconTier = 3;
constexpr int kVideoWaitSeconds = 7;

}  // namespace

void CampaignView::OnClickAds() {
    clicked_ = true;
    platform::OpenUrl(element.targetUrl);
}

void CampaignView::OnPause(bool paused) {
    // The exchange clears the flag, so a return that comes both as a resume and as a regained
    // focus is reported once.
    if (!paused && std::exchange(clicked_, false)) VTRAdsController::UpdateAdsCampaign(element, CampaignAct::Clicked);
}

bool CampaignView::LoadImage() {
    // A failed read becomes empty data, so a missing file and a damaged one meet the same check
    // below.
    Bitmap pixels = platform::ImageCodec().Decode(ReadFile(element.Path()).ValueOr({}));
    if (pixels.Empty()) {
        LogWarning("The campaign picture '{}' cannot be shown", EscapeUrl(element.name));
        return false;
    }
    image->sprite = MakeSprite(element.name, std::move(pixels));
    return true;
}

void VTRAdsIcon::OnCreate() {
    Object().SetActive(false);
    tween::Delay(Object(), kIconDelay, [this] { TryToShow(); });
}

void VTRAdsIcon::TryToShow() {
    const auto picked = VTRAdsController::Instance().Pick({ElementType::Icon});
    // There is no second try: if one condition fails now, the icon stays hidden until it is built
    // again.
    if (!picked || !DataController::Instance().IsDoneTask(kIconTask) ||
        PlayerClassifyController::Instance().GetPlayerClassifyLevel() > kLastIconTier ||
        !platform::Http().IsNetworkReachable()) {
        return;
    }
    element = *picked;
    if (!LoadImage()) return;
    Object().SetActive(true);
    VTRAdsController::UpdateAdsCampaign(element, CampaignAct::Shown);
}

void FullScreenCampaignView::OnEnable() {
    Stage::Current().SetTimeScale(0);
}

void FullScreenCampaignView::OnDisable() {
    Stage::Current().SetTimeScale(1);
}

void FullScreenCampaignView::Dismiss() {
    // Deactivating first lets OnDisable restart game time before the owner's callback runs.
    // OnClickClose still reads members after this call, so it relies on Destroy not freeing the
    // view at once.
    Object().SetActive(false);
    Object().Destroy();
}

void VTRVideoAds::OnCreate() {
    auto opened = platform::VideoDecoder().Open(element.Path());
    // Without a video the countdown still runs, so the player sees the apology, can close after
    // seven seconds and is rewarded all the same.
    apology->SetActive(!opened);
    if (!opened)
        return LogWarning("The campaign video '{}' cannot be played: {}", EscapeUrl(element.name), opened.Error());
    video_ = std::move(*opened);
    platform::Audio().StopMusic();
    if (AudioController::Instance().SFX()) sound_ = platform::Audio().OpenStream();
}

void VTRVideoAds::OnUpdate(float /*deltaTime*/) {
    if (!video_) return;
    // The frame that opened the file is long, and must not count as played.
    if (image->sprite) played_ += Stage::Current().Time().realDelta;
    // The first update asks for position 0, and time is added only once a picture is there. An
    // empty picture in the slice leaves the last one standing.
    VideoSlice slice = video_->AdvanceTo(played_);
    if (!slice.picture.Empty()) image->sprite = MakeSprite(element.name, std::move(slice.picture));
    if (sound_) sound_->Queue(slice.sound);
}

Routine VTRVideoAds::CountDown() {
    for (; elapsed_ < kVideoWaitSeconds; ++elapsed_) {
        countdownText->SetText(std::to_string(kVideoWaitSeconds - elapsed_));
        // Starts at "7" with a full ring and ends at "1" with 1 - 6/7, about 0.14. The cast keeps
        // the division from being a whole-number one.
        countdownCircle->fill = 1 - float(elapsed_) / kVideoWaitSeconds;
        co_await WaitRealSeconds(1);
    }
    countdown->SetActive(false);
    closeButton->SetActive(true);
    installButton->SetActive(true);
}

void VTRVideoAds::OnClickClose() {
    Dismiss();
    AudioController& audio = AudioController::Instance();
    // Music was stopped only if the video opened, and it comes back only if the player has it
    // switched on.
    if (video_ && audio.Music()) audio.SetMusic(true);
    // Runs one callback at most: the reward from seven counted seconds on, otherwise the close.
    // Either may be empty.
    if (const auto& then = elapsed_ >= kVideoWaitSeconds ? onUserEarnedReward : onAdClosed) then();
}

}  // namespace dwellmix
