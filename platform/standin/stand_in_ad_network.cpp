/*
 * Turns each ad into a test sheet, and the player's choice into the events that such an ad would
 * send. `showing_` is set while a sheet is up and holds back further ads, and each kind has a time
 * before which it counts as sold out. Interstitials must be asked for before they are shown, while
 * videos need only `Init`. Events are emitted from tasks posted to the main thread.
 */
#include "platform/standin/stand_in_ad_network.h"

#include "platform/http.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/standin/test_sheet.h"

namespace dwellmix {
namespace {

constexpr char kNoAds[] = "No ads to show";
constexpr char kNotShown[] = "The ad could not be shown";

constexpr int kVideoShortageSeconds = 5 * kSecondsPerMinute;
/// Longer than the time between two interstitials, or it would never be noticed.
constexpr int kInterstitialShortageSeconds = 30 * kSecondsPerMinute;

/// Ends the ad with `close`, and keeps its kind away for a while.
TestChoice RunOut(DateTime& backAt, int seconds, std::function<void()> close) {
    return {"RunOut", Translate("txt_test_ad_run_out"), [&backAt, seconds, close = std::move(close)] {
                // `backAt` is a member of the network, held by reference, so the network must
                // outlive the sheet. It is set before `close`, which looks at it: picked at 12:00,
                // a video's shortage lasts until 12:05, and `EndVideo` finds none available.
                backAt = platform::Clock().UtcNow().AddSeconds(seconds);
                close();
            }};
}

}  // namespace

void StandInAdNetwork::Init(const std::string& /*appKey*/) {
    started_ = true;
    showing_ = interstitialWanted_ = false;
    videosBackAt_ = interstitialsBackAt_ = {};
    Post(RewardedVideoEvent::AvailabilityChanged);
}

void StandInAdNetwork::ValidateIntegration() {
    LogInfo("Ads come from the stand-in network");
}

void StandInAdNetwork::ShowRewardedVideo() {
    using enum RewardedVideoEvent;
    if (!IsRewardedVideoAvailable()) return Post(ShowFailed);
    // Set before the event is posted, so that a listener who then asks finds no video available.
    showing_ = true;
    Post(AvailabilityChanged);
    const auto watch = [this] { EndVideo({Opened, Started, Ended, Rewarded, Closed}); };
    // Leaves out `Rewarded`; running out and cancelling both end this way.
    const auto closeEarly = [this] { EndVideo({Opened, Started, Closed}); };
    ShowTestSheet(Translate("txt_test_video_title"), Translate("txt_test_video_text"),
                  {{"Watch", Translate("txt_test_video_watch"), watch},
                   RunOut(videosBackAt_, kVideoShortageSeconds, closeEarly),
                   TestChoice::Cancel(closeEarly),
                   TestChoice::Fail([this] { EndVideo({ShowFailed}); })});
}

void StandInAdNetwork::LoadInterstitial() {
    // Kept even when the load fails, so an interstitial becomes ready by itself once the shortage
    // is over, with no second call.
    interstitialWanted_ = true;
    Post(IsInterstitialReady() ? InterstitialEvent::Ready : InterstitialEvent::LoadFailed);
}

void StandInAdNetwork::ShowInterstitial() {
    using enum InterstitialEvent;
    // Readiness does not look at `showing_`, so it is checked here as well.
    if (showing_ || !IsInterstitialReady()) return Post(ShowFailed);
    showing_ = true;
    // One load is good for one showing; the next needs `LoadInterstitial` again.
    interstitialWanted_ = false;
    const auto click = [this] { EndInterstitial({Opened, ShowSucceeded, Clicked, Closed}); };
    const auto close = [this] { EndInterstitial({Opened, ShowSucceeded, Closed}); };
    ShowTestSheet(Translate("txt_test_ad_title"), Translate("txt_test_ad_text"),
                  {{"Click", Translate("txt_test_ad_click"), click},
                   RunOut(interstitialsBackAt_, kInterstitialShortageSeconds, close),
                   TestChoice::Cancel(close),
                   TestChoice::Fail([this] { EndInterstitial({ShowFailed}); })});
}

void StandInAdNetwork::ShowOfferwall() {
    // Unlike the other two kinds, the offerwall sends no event, neither here nor when it closes.
    if (!IsOfferwallAvailable()) return;
    showing_ = true;
    ShowTestSheet(Translate("txt_test_ad_title"), Translate("txt_test_ad_text"),
                  {TestChoice::Cancel([this] { showing_ = false; })});
}

bool StandInAdNetwork::HasAds(DateTime backAt) const {
    // The network counts only when the game has asked for it to be tracked. The offerwall passes
    // an empty time, as it has no shortage of its own.
    return stocked_ && started_ && platform::Clock().UtcNow() >= backAt &&
           (!tracksNetwork_ || platform::Http().IsNetworkReachable());
}

void StandInAdNetwork::EndVideo(std::initializer_list<RewardedVideoEvent> events) {
    // Cleared before the events go out, so that a listener to `Closed` can show the next ad.
    showing_ = false;
    for (const auto event : events) Post(event);
    // Comes after the ad's own events, and only if another video can be had.
    if (IsRewardedVideoAvailable()) Post(RewardedVideoEvent::AvailabilityChanged);
}

void StandInAdNetwork::EndInterstitial(std::initializer_list<InterstitialEvent> events) {
    showing_ = false;
    for (const auto event : events) Post(event);
}

void StandInAdNetwork::Post(RewardedVideoEvent event) {
    const std::string error = event == RewardedVideoEvent::ShowFailed ? kNotShown : "";
    platform::MainThread().Post([this, event, error] { RewardedVideoEvents.Emit(event, error); });
}

void StandInAdNetwork::Post(InterstitialEvent event) {
    std::string error;
    if (event == InterstitialEvent::LoadFailed) error = kNoAds;
    if (event == InterstitialEvent::ShowFailed) error = kNotShown;
    platform::MainThread().Post([this, event, error] { InterstitialEvents.Emit(event, error); });
}

}  // namespace dwellmix
