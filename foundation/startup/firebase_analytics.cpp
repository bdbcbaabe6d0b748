// The gateway's analytics events.
#include <fmt/format.h>

#include "foundation/startup/firebase_service_controller.h"
#include "foundation/toolkit/strings.h"

namespace dwellmix {
namespace {

using namespace analytics;

// Earning and spending share this shape, so both kinds of event can be compared by the same three
// parameters. The item name carries the other side of the exchange: where the currency came from,
// or what it went on.
AnalyticsParameters CurrencyParameters(const char* currency, int value, const std::string& item) {
    return {{kParameterVirtualCurrencyName, currency}, {kParameterValue, value}, {kParameterItemName, item}};
}

}  // namespace

// The events below all pass through here, which makes it the one place to change how an event is
// sent.
void FirebaseServiceController::FASetEvent(std::string_view name, const AnalyticsParameters& parameters) {
    platform::Analytics().LogEvent(name, parameters);
}

void FirebaseServiceController::FALogEvent(std::string_view name) {
    FASetEvent(name, {});
}

// Goes to the analytics directly and not through FASetEvent, because a user property describes the
// player and is not an event.
void FirebaseServiceController::FASetUserProperty(std::string_view name, std::string_view property) {
    platform::Analytics().SetUserProperty(name, property);
}

// The names "gold" and "gem" are the analytics' own. They are not the keys in Currency, where the
// gem is "Gem" with a capital.
void FirebaseServiceController::EarnGold(const std::string& earnSource, int value) {
    FASetEvent(kEventEarnVirtualCurrency, CurrencyParameters("gold", value, earnSource));
}

void FirebaseServiceController::EarnGem(const std::string& earnSource, int value) {
    FASetEvent(kEventEarnVirtualCurrency, CurrencyParameters("gem", value, earnSource));
}

void FirebaseServiceController::SpendGold(const std::string& spentOn, int value) {
    FASetEvent(kEventSpendVirtualCurrency, CurrencyParameters("gold", value, spentOn));
}

void FirebaseServiceController::SpendGem(const std::string& spentOn, int value) {
    FASetEvent(kEventSpendVirtualCurrency, CurrencyParameters("gem", value, spentOn));
}

// A task is reported as a level, under its raw id such as "0_1_13" and not in the form that
// ConvertTaskID2Number gives. Start and end must be given the same id to be matched.
void FirebaseServiceController::TrackingLevelStart(const std::string& taskID) {
    FASetEvent(kEventLevelStart, {{kParameterLevelName, taskID}});
}

void FirebaseServiceController::TrackingLevelEnd(const std::string& taskID) {
    FASetEvent(kEventLevelEnd, {{kParameterLevelName, taskID}});
}

void FirebaseServiceController::TrackingBooster(const std::string& boosterName, const std::string& taskID) {
    FASetEvent("booster_used", {{"source", boosterName}, {kParameterLevelName, taskID}});
}

void FirebaseServiceController::TrackingIAPOnTask(const std::string& packID, const std::string& taskID) {
    FASetEvent("iap_on_task", {{"source", packID}, {kParameterLevelName, taskID}});
}

// Lower case makes "Shop" and "shop" count as one source in the reports.
void FirebaseServiceController::TrackingAdsShow(const std::string& source) {
    FASetEvent("ads_show", {{"source", ToLower(source)}});
}

void FirebaseServiceController::TrackingAdsViewed(const std::string& source) {
    FASetEvent("ads_viewed", {{"source", ToLower(source)}});
}

// The reward and inter events name the spot "placement", while the two trackers above call it
// "source", so a report across both has to read two parameters.
void FirebaseServiceController::AdsRewardOffer(const std::string& source) {
    FASetEvent("ads_reward_offer", {{"placement", ToLower(source)}});
}

void FirebaseServiceController::AdsRewardClick(const std::string& source) {
    FASetEvent("ads_reward_click", {{"placement", ToLower(source)}});
}

void FirebaseServiceController::AdsRewardShow(const std::string& source) {
    FASetEvent("ads_reward_show", {{"placement", ToLower(source)}});
}

void FirebaseServiceController::AdsRewardFail(const std::string& source, const std::string& errormsg) {
    FASetEvent("ads_reward_fail", {{"placement", source}, {"errormsg", errormsg}});
}

void FirebaseServiceController::AdsRewardComplete(const std::string& source, int value) {
    FASetEvent("ads_reward_complete", {{"placement", source}, {"value", value}});
}

// These names begin with "ad_inter_", the rewarded ones with "ads_reward_". A filter on "ads_"
// therefore leaves these out.
void FirebaseServiceController::AdsInterLoad(const std::string& source) {
    FASetEvent("ad_inter_load", {{"placement", ToLower(source)}});
}

void FirebaseServiceController::AdsInterShow(const std::string& source) {
    FASetEvent("ad_inter_show", {{"placement", ToLower(source)}});
}

void FirebaseServiceController::AdsInterFail(const std::string& source, const std::string& errormsg) {
    FASetEvent("ad_inter_fail", {{"placement", source}, {"errormsg", errormsg}});
}

void FirebaseServiceController::AdsInterClick(const std::string& source) {
    FASetEvent("ad_inter_click", {{"placement", ToLower(source)}});
}

void FirebaseServiceController::TrackingSSEvent(const std::string& status) {
    FASetEvent("ssevent_noel", {{"action", status}});
}

// Joins the three parts without separators, drops a first part of "0" and pads the third with
// zeros: "0_1_9" gives "1009" and "1_5_1" gives "15001".
std::string FirebaseServiceController::ConvertTaskID2Number(std::string_view taskID) {
    constexpr std::size_t kDigits = 3;
    auto parts = Split(taskID, '_');
    // Makes the indexing below valid for any input: missing parts become empty strings, and parts
    // after the third are cut off.
    parts.resize(3);
    // A third part that is empty or longer than three characters is left out altogether, with a
    // width of 0 so that no zeros are added: "0_4" gives "4".
    const bool numberFits = !parts[2].empty() && parts[2].size() <= kDigits;
    return fmt::format("{}{}{:0>{}}", parts[0] == "0" ? "" : parts[0], parts[1], numberFits ? parts[2] : "",
                       numberFits ? kDigits : 0);
}

}  // namespace dwellmix
