// What the maker's log server is told. The order of each record's keys is part of its form.
#pragma once

#include <string>

namespace dwellmix {

class JsonFields;

namespace URL {
inline constexpr char ScreenURL[] = "/api/user/trackscreen";
inline constexpr char LevelURL[] = "/api/user/event";
inline constexpr char LogEvent[] = "/api/user/log";
inline constexpr char OpenAppURL[] = "/api/user/trackads";
inline constexpr char GiftCodeURL[] = "/api/giftcodev2/check";
}  // namespace URL

/// Identifies the game to the maker's servers.
std::string ApplicationKey();
/// "1" on Android, else "2".
std::string PlatformNumber();

/// Who is reporting: a run of keys that every record has.
struct Reporter {
    std::string appId;
    std::string deviceId;
    std::string version;
    std::string os;
    std::string deviceName;
    std::string facebookId = "null";
    std::string firebaseId = "null";

    void Fields(JsonFields& field);
};

struct APITaskEvent {
    std::string name;
    std::string value;
    Reporter reporter;
    int iapType = 0;

    void Fields(JsonFields& field);
};

struct APIInAppTracking {
    std::string name;
    Reporter reporter;
    int iapType = 0;
    std::string value;
    int num = 0;

    void Fields(JsonFields& field);
};

struct APIDownloadEvent {
    std::string value;
    std::string name;
    Reporter reporter;
    int iapType = 0;

    void Fields(JsonFields& field);
};

/// Its value is always "complete".
using APIDecorEvent = APIDownloadEvent;

struct APILogEvent {
    std::string log;
    std::string name;
    Reporter reporter;
    int iapType = 0;

    void Fields(JsonFields& field);
};

struct APIScreenEvent {
    std::string screenName;
    Reporter reporter;

    void Fields(JsonFields& field);
};

struct APIAdsEvent {
    int nw = 0;
    int state = 0;
    std::string name;
    Reporter reporter;

    void Fields(JsonFields& field);
};

}  // namespace dwellmix
