/*
 * Keeps the stock of campaigns up to date and opens views for those whose media are on the device.
 * A refresh first puts the stored campaigns into use, then replaces them with the server's reply
 * and downloads the media it needs, one file after another. Showing works at any point of this,
 * because Pick looks only at elements whose file is there. Loading, picking and replacing all go
 * through Stock(), so they work on the same list.
 */
#include "services/ads/campaigns/vtr_ads_controller.h"

#include "foundation/toolkit/strings.h"
#include "platform/device.h"
#include "platform/random.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/wait_for_request.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "services/ads/ad_file.h"
#include "services/ads/ads_controller.h"
#include "services/ads/campaigns/campaign_layout.h"
#include "services/reports/report_records.h"

namespace dwellmix {
namespace {

constexpr float kRefreshDelay = 1;

std::string ServerUrl(std::string_view path) {
    return platform::Settings().Server("campaignServerUrl").append(path);
}

Campaigns StoredCampaigns() {
    // A missing or unreadable file and one without a result all give an empty list. The names and
    // addresses are checked on reading as well as on arrival.
    auto stored = ReadAdFile<AdsCampaignCollection>(kCampaignsFile);
    if (!stored || !stored->result) return {};
    DropUnsafeElements(*stored->result);
    return std::move(*stored->result);
}

}  // namespace

CampaignStock& VTRAdsController::Stock() const {
    return AdsController::Exists() ? AdsController::Instance().campaigns : own_;
}

Routine VTRAdsController::Refresh() {
    co_await WaitSeconds(kRefreshDelay);
    // Set before the request goes out, so a failed refresh is not repeated on the next visit to
    // the home scene while the ad service keeps the stock.
    if (std::exchange(Stock().loaded, true)) co_return;
    // The stored campaigns come into use before the request, so they can be shown while the answer
    // is pending or if it fails.
    Stock().campaigns = StoredCampaigns();

    const WebRequest request = platform::Http().Send(HttpRequest::Get(
        ServerUrl(fmt::format("/api/camp/get?appId={}&os={}", EscapeUrl(ApplicationKey()), PlatformNumber()))));
    const WaitUntil answered = WaitForRequest(request);
    co_await answered;
    if (!request.Response().Ok()) {
        LogInfo("The campaigns were not refreshed: {}", request.Response().error);
        co_return;
    }
    const std::vector<AdsElement> wanted = TakeReply(request.Response().body);
    // A failed download is only logged and the loop goes on. That element stays out of Pick, and
    // the next refresh that gets a reply asks for it again, as its file is lacking.
    for (const AdsElement& element : wanted) {
        Routine download = Cache(element);
        co_await download;
    }
}

std::vector<AdsElement> VTRAdsController::TakeReply(std::string_view json) {
    auto reply = FromJson<AdsCampaignCollection>(json);
    if (!reply) LogWarning("The campaign server's reply cannot be read: {}", reply.Error());
    // A missing result is not the same as an empty one: an empty list goes on from here and clears
    // the campaigns in use and in the file.
    if (!reply || !reply->result) return {};

    DropUnsafeElements(*reply->result);
    // Has to compare before the next line overwrites the old campaigns, or no change would be
    // found.
    auto wanted = ElementsToCache(Stock().campaigns, *reply->result);
    // Copied rather than moved, because the whole reply is written to the file just after.
    Stock().campaigns = *reply->result;
    WriteAdFile(kCampaignsFile, *reply);
    return wanted;
}

// Takes the element by value, so the coroutine owns its copy while it is suspended.
Routine VTRAdsController::Cache(AdsElement element) {
    const WebRequest request = platform::Http().Send(HttpRequest::Download(element.url, element.Path()));
    const WaitUntil answered = WaitForRequest(request);
    co_await answered;
    if (!request.Response().Ok()) LogInfo("Fail to cache ads {}", request.Response().error);
}

std::optional<AdsElement> VTRAdsController::Pick(std::initializer_list<ElementType> types) const {
    const auto candidates = AvailableElements(Stock().campaigns, types);
    if (candidates.empty()) return std::nullopt;
    return platform::Random().Pick(candidates);
}

void VTRAdsController::ShowInterstitial() {
    const auto element = Pick({ElementType::LandscapeImage, ElementType::PortraitImage});
    if (!element) return;
    Instantiate(BuildCampaignInterstitial, Object(), *element);
    UpdateAdsCampaign(*element, CampaignAct::Shown);
}

void VTRAdsController::ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) {
    // The offline allowance is used up only when there is no network, since && skips the exchange
    // otherwise. With the flag set, one offline call passes, and the next gets the notification
    // unless the flag has been set again.
    if (!platform::Http().IsNetworkReachable() && !std::exchange(AdsController::Instance().offlineVideoLeft, false)) {
        return Hud().ShowInGameNotification(Translate("txt_no_internet"));
    }
    const auto element = Pick({ElementType::LandscapeVideo, ElementType::PortraitVideo});
    if (!element) return;
    VTRVideoAds& view = Instantiate(BuildCampaignVideo, Object(), *element);
    // Setting the callbacks after the view is built is early enough, as it runs them only from its
    // close button.
    view.onUserEarnedReward = std::move(onUserEarnedReward);
    view.onAdClosed = std::move(onAdClosed);
    UpdateAdsCampaign(*element, CampaignAct::Shown);
}

void VTRAdsController::UpdateAdsCampaign(const AdsElement& element, CampaignAct act) {
    // The element's id is the campaign's by now, so it serves as campId. A type or platform that
    // is not a number is sent as 0.
    const AdsCampaignStatus status{.appId = ApplicationKey(),
                                   .deviceId = platform::Device().uniqueId,
                                   .campId = element.id,
                                   .os = ParseInt(PlatformNumber()).value_or(0),
                                   .act = act,
                                   .type = ParseInt(element.type).value_or(0)};
    platform::Http().Send(HttpRequest::PostJson(ServerUrl("/api/camp/update"), ToJson(status))).Detach();
}

}  // namespace dwellmix
