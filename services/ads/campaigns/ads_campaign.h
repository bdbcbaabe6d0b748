// The maker's campaigns as its server describes them, and what may be taken from that description on trust.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dwellmix {

class JsonFields;

enum class ElementType { Icon = 1, PortraitImage = 4, LandscapeImage = 5, PortraitVideo = 6, LandscapeVideo = 7 };
enum class CampaignAct { Shown = 1, Clicked = 2 };

/// One picture or video.
struct AdsElement {
    /// The number of an `ElementType`.
    std::string type;
    std::string url;
    /// Of its file in the data folder.
    std::string name;
    /// Both are replaced by the campaign's before the element is used.
    std::string targetUrl;
    std::string id;

    bool Is(ElementType kind) const { return type == std::to_string(int(kind)); }
    std::string Path() const;
    void Fields(JsonFields& field);
};

struct AdsCampaign {
    std::string id;
    std::string pknId;
    /// What a click opens.
    std::string targetUrl;
    std::vector<AdsElement> arrImages;
    /// Changes with each version of the campaign.
    std::int64_t time = 0;

    void Fields(JsonFields& field);
};

using Campaigns = std::vector<AdsCampaign>;

/// The campaigns in use. A run loads and refreshes them once, however often the home scene opens.
struct CampaignStock {
    Campaigns campaigns;
    bool loaded = false;
};

/// The server's reply, and the stored file.
struct AdsCampaignCollection {
    int code = 0;
    std::optional<Campaigns> result;

    void Fields(JsonFields& field);
};

/// The report of an ad that was shown or clicked.
struct AdsCampaignStatus {
    std::string appId;
    std::string deviceId;
    std::string campId;
    int os = 0;
    CampaignAct act = CampaignAct::Shown;
    int type = 0;

    void Fields(JsonFields& field);
};

/// A plain file name that is none of the game's own files.
bool IsFreeMediaName(std::string_view name);
/// Removes, with a line in the log, each element whose name is not free or whose address is not http or https.
void DropUnsafeElements(Campaigns& campaigns);

/// All the media of the campaigns of `reply` that are new, have changed, or lack a file.
std::vector<AdsElement> ElementsToCache(const Campaigns& stored, const Campaigns& reply);
/// Those whose file is there, type by type.
std::vector<AdsElement> AvailableElements(const Campaigns& campaigns, std::initializer_list<ElementType> types);

}  // namespace dwellmix
