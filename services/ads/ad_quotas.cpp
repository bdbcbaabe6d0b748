/*
 * Counts the videos watched for each placement and answers from those counts whether another may
 * be watched. `UpdateAdsCollection` has to come before any counting, since `CountWatch` passes
 * over a name that has no counter. `IsReady` subtracts the stamp that `CountWatch` wrote, so
 * callers must give both the same clock, in seconds.
 */
#include "services/ads/ad_quotas.h"

#include "foundation/toolkit/lists.h"
#include "foundation/toolkit/saturate.h"
#include "platform/clock.h"
#include "platform/json.h"

namespace dwellmix {
namespace {

constexpr int kCountLastsSeconds = 18 * kSecondsPerHour;

}  // namespace

void AdsData::Fields(JsonFields& field) {
    field("adsName", adsName);
    field("adsCount", adsCount);
    field("adsTimeStamp", adsTimeStamp);
}

// With 2 counters and 3 settings the list is rebuilt in the order of the settings. Counters found
// by name keep their count and stamp, new ones start at zero, and one without a setting is
// dropped.
void AdsDataCollection::UpdateAdsCollection(const AdsSettings& settings) {
    if (adsCollection.size() >= settings.adsSettings.size()) return;
    std::vector<AdsData> merged;
    for (const AdsSetting& setting : settings.adsSettings) {
        const AdsData* stored = FindBy(adsCollection, &AdsData::adsName, setting.adsName);
        merged.push_back(stored ? *stored : AdsData{setting.adsName});
    }
    adsCollection = std::move(merged);
}

int AdsDataCollection::WatchesOf(std::string_view adsName) const {
    const AdsData* counter = FindBy(adsCollection, &AdsData::adsName, adsName);
    return counter ? counter->adsCount : 0;
}

// Both limits are strict. With a quota of 5 and a cooldown of 60, a count of 4 is ready 61 seconds
// after the last watch, but not at 60.
bool AdsDataCollection::IsReady(const AdsSetting& setting, double now) {
    AdsData neverWatched;
    AdsData* stored = FindBy(adsCollection, &AdsData::adsName, setting.adsName);
    AdsData& counter = stored ? *stored : neverWatched;
    const double sinceLastWatch = now - counter.adsTimeStamp;
    if (sinceLastWatch > kCountLastsSeconds) counter.adsCount = 0;
    return counter.adsCount < setting.adsQuota && sinceLastWatch > setting.adsCooldown;
}

void AdsDataCollection::CountWatch(std::string_view adsName, double now) {
    AdsData* counter = FindBy(adsCollection, &AdsData::adsName, adsName);
    if (!counter) return;
    counter->adsCount = SaturatingAdd(counter->adsCount, 1);
    counter->adsTimeStamp = now;
}

void AdsDataCollection::StartDay(double now) {
    for (AdsData& counter : adsCollection) counter.adsCount = 0;
    RefreshTime = now;
}

void AdsDataCollection::Fields(JsonFields& field) {
    field("adsCollection", adsCollection);
    field("RefreshTime", RefreshTime);
}

AdsSetting SettingOf(const AdsSettings& settings, std::string_view adsName) {
    const auto& all = settings.adsSettings;
    const auto last = std::ranges::find(all.rbegin(), all.rend(), adsName, &AdsSetting::adsName);
    return last == all.rend() ? AdsSetting{} : *last;
}

}  // namespace dwellmix
