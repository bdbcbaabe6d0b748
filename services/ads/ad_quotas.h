// How often each placement's video has been watched, and when it may be watched again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/player_tables.h"

namespace dwellmix {

struct AdsData {
    std::string adsName;
    /// Watches counted today.
    int adsCount = 0;
    /// The last of them, on the device's local clock.
    double adsTimeStamp = 0;

    void Fields(JsonFields& field);
};

/// A placement without a counter reads as never watched, and its watches are not kept.
struct AdsDataCollection {
    std::vector<AdsData> adsCollection;
    /// The last daily reset, on the game clock.
    double RefreshTime = 0;

    /// Takes one counter for each setting, keeping those it has, unless it already has as many.
    void UpdateAdsCollection(const AdsSettings& settings);
    int WatchesOf(std::string_view adsName) const;
    /// There is quota and the cooldown is over. Asking also forgets a count that is more than 18 hours old.
    bool IsReady(const AdsSetting& setting, double now);
    void CountWatch(std::string_view adsName, double now);
    void StartDay(double now);

    void Fields(JsonFields& field);
};

/// The last setting of that name, else the default one.
AdsSetting SettingOf(const AdsSettings& settings, std::string_view adsName);

}  // namespace dwellmix
