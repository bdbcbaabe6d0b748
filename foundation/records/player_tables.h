// The rows that describe the player and the release: levels, tiers with their ad rules, and the version record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/key_value.h"

namespace dwellmix {

struct PlayerLevelData {
    int Level = 0;
    /// Needed at this level to claim the next.
    int Exp = 0;
    KeyValues Rewards;

    void Fields(JsonFields& field);
};

struct VersionApp {
    std::string androidVersion;
    std::string iosVersion;
    /// The last task of the content.
    std::string FinalTask;
    /// The devices that show the developer panel.
    std::vector<std::string> CheatIDs;

    void Fields(JsonFields& field);
};

/// Compares dotted versions over the positions that both have.
bool IsUpToDate(std::string_view installed, std::string_view latest);

/// The rule of one rewarded-video placement.
struct AdsSetting {
    std::string adsName = "default";
    /// Watches a day.
    int adsQuota = 1;
    /// Seconds between watches.
    int adsCooldown = 1800;

    void Fields(JsonFields& field);
};

struct AdsSettings {
    std::vector<AdsSetting> adsSettings;

    void Fields(JsonFields& field);
};

/// The interstitial rule of a tier. Each count is the requests of its kind that are skipped before one may show.
struct AdsFullCondition {
    std::string Task_ID;
    int ToMergeCount = 0;
    int ShopQuitCount = 0;
    int RoomSwitchCount = 0;
    int DecorCount = 0;
    /// Seconds of play between interstitials.
    int TimeCheck = 0;

    void Fields(JsonFields& field);
};

struct PlayerClassifyData {
    /// The spend from which the tier is 4, 5 and 6.
    std::vector<float> moneyThreshold{0.99F, 9.99F, 19.99F};
    /// The tasks that give tier 1, 2 and 3.
    std::vector<std::string> TaskThresholds{"0_1_7", "0_1_15", "0_1_33"};
    /// Both are indexed by tier.
    std::vector<AdsSettings> adsSettingsCollection;
    std::vector<AdsFullCondition> adsFullConditions;

    /// From 0 to 6.
    int TierOf(float spend, const std::vector<std::string>& doneTasks) const;
    void Fields(JsonFields& field);
};

}  // namespace dwellmix
