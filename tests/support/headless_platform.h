// A device for tests: no window, a virtual clock, seeded dice, a scriptable network and a data folder of its own.
// It is installed while it lives, so `platform::Prefs()` and the rest work with or without a game.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/standin/stand_in_ad_network.h"
#include "tests/support/headless_facilities.h"
#include "tests/support/headless_network.h"
#include "tests/support/temp_folder.h"

namespace dwellmix {

class HeadlessPlatform {
    TempFolder folder_;

public:
    explicit HeadlessPlatform(std::uint64_t seed = 1);
    ~HeadlessPlatform();

    // These last through a restart.
    RecordedLog log;
    VirtualClock clock;
    LoadedDice dice;
    DeviceInfo device;
    StandInServer server;
    HeadlessNetwork network{server};
    RecordedAnalytics analytics;
    RecordedAnalytics attribution;
    /// Has nothing loaded, so that no ad gets in a test's way, until `SetStocked(true)`.
    StandInAdNetwork adNetwork{false};
    RecordedAudio audio;
    RecordedUrlOpener urls;
    RecordedNotifications notifications;
    MemoryKeyring keyring;
    /// In pixels.
    Vec2 windowSize = kDesignSize;

    /// Lays a JSON object over the settings.
    void SetSettings(std::string_view json) const;
    /// Puts a file, such as "tables/Item_Data.json", in the place of the packaged one.
    void SetPackaged(std::string_view name, std::string_view bytes) const;
    /// Has the stand-in server answer the next fetch with this value too.
    void SetRemoteValue(const std::string& key, std::string value);
    /// Has the stand-in server offer its sample campaign, as it does in the shipped game.
    void OfferCampaign() { server.offersCampaign = true; }

    /// Forgets all that a process holds in memory, as between two runs.
    void Reboot();
    Platform& Facilities() { return facilities_; }

private:
    std::map<std::string, std::string> remoteValues_;
    Platform facilities_;
    InstalledPlatform installed_{facilities_};
};

}  // namespace dwellmix
