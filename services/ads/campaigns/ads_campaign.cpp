/*
 * Filters the media that campaigns bring, lists what has to be downloaded, and picks out what is
 * ready to show. An element's name becomes a file name in the data folder, next to the game's own
 * records. `DropUnsafeElements` is where names and addresses are checked. The other functions take
 * them as they are, so it has to run on campaigns before those do.
 */
#include "services/ads/campaigns/ads_campaign.h"

#include <algorithm>
#include <array>

#include "foundation/toolkit/lists.h"
#include "foundation/toolkit/strings.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/url.h"

namespace dwellmix {
namespace {

using namespace std::string_view_literals;

/// Every record and log of the game has one of these endings, as have the drafts of any file. A copy that is set aside
/// keeps its ending before a further one.
constexpr std::array kOwnEndings{"dat"sv, "json"sv, "jsonl"sv, "part"sv};
/// The rest of what the game keeps in the data folder, in lower case.
constexpr std::array kOwnNames{"device_id"sv, "lock"sv, "profile_pic.png"sv, "standin"sv, "vtrkettle"sv};
constexpr std::string_view kScreenshotPrefix = "plumcove-screenshot";

// Compares in lower case, since the scheme of an address may be written in either case.
bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

bool IsCached(const AdsElement& element) {
    return FileExists(element.Path());
}

}  // namespace

// Compares in lower case because some file systems take `LOCK` and `lock` for the same file. Each
// piece after the first dot is checked, not just the last: `photo.dat.png` is refused for its
// middle piece, while `dat.png` has no forbidden ending.
bool IsFreeMediaName(std::string_view name) {
    const std::string lower = ToLower(std::string(name));
    if (!IsPlainFileName(name) || Contains(kOwnNames, lower) || lower.starts_with(kScreenshotPrefix)) return false;
    const auto pieces = Split(lower, '.');
    return std::none_of(pieces.begin() + 1, pieces.end(), [](auto ending) { return Contains(kOwnEndings, ending); });
}

// Removes single elements only. A campaign that loses all of them stays in the list, with no
// images.
void DropUnsafeElements(Campaigns& campaigns) {
    for (AdsCampaign& campaign : campaigns) {
        std::erase_if(campaign.arrImages, [](const AdsElement& element) {
            const bool freeName = IsFreeMediaName(element.name);
            if (freeName && IsWebAddress(element.url)) return false;
            // The name is escaped because it comes from the campaign's data and could otherwise
            // break up the log line.
            LogWarning("Skipped the campaign element '{}': {}", EscapeUrl(element.name),
                       freeName ? "its address is not http or https" : "it may not have that name");
            return true;
        });
    }
}

// Works by whole campaigns. One is skipped only if its id and time are both stored already and all
// its files exist. A new time, or one missing file out of three, lists all three again.
std::vector<AdsElement> ElementsToCache(const Campaigns& stored, const Campaigns& reply) {
    std::vector<AdsElement> elements;
    for (const AdsCampaign& campaign : reply) {
        const bool known = std::ranges::any_of(
            stored, [&](const AdsCampaign& old) { return old.id == campaign.id && old.time == campaign.time; });
        if (known && std::ranges::all_of(campaign.arrImages, IsCached)) continue;
        elements.insert(elements.end(), campaign.arrImages.begin(), campaign.arrImages.end());
    }
    return elements;
}

// The order of `types` sets the order of the result: every available element of the first type,
// from all campaigns, comes before any of the second. A type given twice would list its elements
// twice.
std::vector<AdsElement> AvailableElements(const Campaigns& campaigns, std::initializer_list<ElementType> types) {
    std::vector<AdsElement> elements;
    for (const ElementType type : types) {
        for (const AdsCampaign& campaign : campaigns) {
            for (const AdsElement& element : campaign.arrImages) {
                if (!element.Is(type) || !IsCached(element)) continue;
                // The target address and the id are taken from the campaign, not from the element,
                // so that the copy can be used without its campaign.
                elements.push_back({element.type, element.url, element.name, campaign.targetUrl, campaign.id});
            }
        }
    }
    return elements;
}

std::string AdsElement::Path() const {
    return platform::Files().DataPath(name);
}

void AdsElement::Fields(JsonFields& field) {
    field("type", type);
    field("url", url);
    field("name", name);
    field("targetUrl", targetUrl);
    field("id", id);
}

void AdsCampaign::Fields(JsonFields& field) {
    field("id", id);
    field("pknId", pknId);
    field("targetUrl", targetUrl);
    field("arrImages", arrImages);
    field("time", time);
}

void AdsCampaignCollection::Fields(JsonFields& field) {
    field("code", code);
    field("result", result);
}

void AdsCampaignStatus::Fields(JsonFields& field) {
    field("appId", appId);
    field("deviceId", deviceId);
    field("campId", campId);
    field("os", os);
    field("act", act);
    field("type", type);
}

}  // namespace dwellmix
