/*
 * Writes the log server's records as JSON keys and supplies two values that identify the sender.
 * Each record calls Reporter::Fields on the same field writer, so the reporter's keys lie among
 * its own and not in a nested object. Where that call stands decides where those keys come.
 */
#include "services/reports/report_records.h"

#include "foundation/toolkit/strings.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/settings.h"

namespace dwellmix {

std::string ApplicationKey() {
    return platform::Settings().String("applicationKey");
}

// The name is lowercased first, so "Android" gives "1" as well; an empty name gives "2".
std::string PlatformNumber() {
    return ToLower(platform::Device().platform) == "android" ? "1" : "2";
}

void Reporter::Fields(JsonFields& field) {
    field("appId", appId);
    field("deviceId", deviceId);
    field("version", version);
    field("os", os);
    field("deviceName", deviceName);
    field("facebookId", facebookId);
    field("firebaseId", firebaseId);
}

void APITaskEvent::Fields(JsonFields& field) {
    field("name", name);
    field("value", value);
    reporter.Fields(field);
    field("iapType", iapType);
}

void APIInAppTracking::Fields(JsonFields& field) {
    field("name", name);
    reporter.Fields(field);
    field("iapType", iapType);
    field("value", value);
    field("num", num);
}

// Here value comes before name, the reverse of APITaskEvent, so the two cannot share one body.
void APIDownloadEvent::Fields(JsonFields& field) {
    field("value", value);
    field("name", name);
    reporter.Fields(field);
    field("iapType", iapType);
}

void APILogEvent::Fields(JsonFields& field) {
    field("log", log);
    field("name", name);
    reporter.Fields(field);
    field("iapType", iapType);
}

void APIScreenEvent::Fields(JsonFields& field) {
    field("screenName", screenName);
    reporter.Fields(field);
}

void APIAdsEvent::Fields(JsonFields& field) {
    field("nw", nw);
    field("state", state);
    field("name", name);
    reporter.Fields(field);
}

}  // namespace dwellmix
