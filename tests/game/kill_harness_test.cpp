// The campaign played through, with a timed event, the season and its pass, videos, the shop, store packs and gift
// codes, while the game is killed at seeded random frames. After each kill the save on disk must be the game as it
// stood at the end of the frame before, the video quotas and the preferences must be as they were, and a room gift
// that was owed must be offered again. DWELLMIX_KILL_SEED chooses other frames, DWELLMIX_KILLS how many.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "decoration/deco_controller.h"
#include "events/data/event_data_manager.h"
#include "events/pass/battle_pass_data_controller.h"
#include "events/pass/season_dates.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/save_file.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/ads/ads_controller.h"
#include "tests/support/player/player.h"

namespace dwellmix {
namespace {

constexpr int kFirstVisit = 15 * kSecondsPerMinute;
constexpr int kVisit = 10 * kSecondsPerMinute;
constexpr std::array kVisitHours{8, 13, 19};
constexpr int kDaysBeforeSeasonEnd = 35;
constexpr int kMostCampaignDays = 21;
constexpr int kSeaside = 2;
/// Somewhat fewer than a playthrough plays, so that a short run of kills is spread over all of it.
constexpr double kFramesOfAPlaythrough = 90'000;
/// The shop and the free videos are open by then.
constexpr int kFirstVisitWithErrands = 4;
constexpr double kPatience = 30;
constexpr int kMostTimesStuck = 3;
constexpr double kSecondsToANewDay = 3;
/// Frames from a restart to where the player was, about.
constexpr double kFramesOfARestart = 300;

const std::array kPlacements{"Ad_Bubble",     "Ad_ItemRecharge", "Ad_EnergyItem", "Ad_ShopItem",
                             "Ad_item_slot2", "Ad_ShopRefresh",  "Ad_PiggyItem",  "Ad_Coin",
                             "Ad_Gem",        "Ad_remove_full",  "Ad_Relax"};

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoull(value) : fallback;
}

DataController& Data() {
    return DataController::Instance();
}
const GameData& Save() {
    return Data().GetGameData();
}
GameEventDataController& TimedEvent() {
    return GameEventDataController::Instance();
}

/// The record as the file would hold it, less the save time, which only says when it was written.
nlohmann::json Comparable(const GameData& save) {
    auto json = nlohmann::json::parse(ToJson(save));
    json.erase("SaveTime");
    return json;
}

std::string DataPath(std::string_view name) {
    return platform::Files().DataPath(name);
}

std::string Contents(std::string_view name) {
    return ReadFile(DataPath(name)).ValueOr("");
}

/// The kills of a whole run, which may take more than one playthrough.
struct Kills {
    const std::uint64_t seed = FromEnvironment("DWELLMIX_KILL_SEED", 1);
    const std::uint64_t wanted = FromEnvironment("DWELLMIX_KILLS", 20);
    std::mt19937_64 dice{seed};
    std::uint64_t done = 0;
    std::uint64_t frames = 0;
    /// Where they came, and what the player did besides the campaign, for the record of a run.
    std::map<std::string, int> places;
    std::map<std::string, int> errands;

    /// Frames to the next kill: on average, a share of the playthrough and the way back to where the kill came.
    std::uint64_t NextGap() {
        const double mean = kFramesOfAPlaythrough / double(std::max<std::uint64_t>(wanted, 1)) + kFramesOfARestart;
        return std::uniform_int_distribution<std::uint64_t>(1, std::uint64_t(2 * mean) - 1)(dice);
    }
};

/// Thrown from the end of a frame, to leave whatever the player was doing when the game was killed.
struct Killed {};
/// Thrown once the last kill has been checked, or a check has failed.
struct Enough {};

bool Failed() {
    return testing::Test::HasFailure();
}

/// One playthrough of the scripted player, killed again and again.
class KilledPlaythrough {
public:
    KilledPlaythrough(Kills& kills, std::uint64_t seed) : game(seed), kills_(kills) {
        game.clock.Set(TimeOfVisit(0));
        game.Start();
        game.WaitForScene(SceneName::Login);
        Arm();
    }
    ~KilledPlaythrough() { game.afterEachFrame = nullptr; }

    /// To the end of the script, or of the kills.
    void Play() {
        try {
            For(kFirstVisit, [&](double left) { player.PlayCampaign(left); });
            PlayCampaign();
            PlaySeason();
            PlayOutTimedEvent();
            For(kVisit, [&](double left) { player.PlayTimedEvent(kSeaside, left); });
            PlayOutTimedEvent();
        } catch (const Enough&) {
        }
        fmt::print("{} kills over {} frames, this playthrough up to day {:.1f}\n", kills_.done, kills_.frames, Days());
    }

private:
    double Days() const { return (game.clock.Now().Stamp() - TimeOfVisit(0).Stamp()) / kSecondsPerDay; }

    /// Plays `act` to its end, and again after each kill that cuts it short.
    void Attempt(const std::function<void()>& act) {
        bool waits = false;
        for (int stuck = 0;;) {
            try {
                if (std::exchange(waits, false)) game.Run(kSecondsPerHour, 1);
                act();
                return;
            } catch (const Killed&) {
                if (Failed() || kills_.done >= kills_.wanted) throw Enough{};
            } catch (const std::runtime_error& error) {
                // The scripted player finds no way on in a few of the places that kills lead it to; time helps it.
                if (++stuck > kMostTimesStuck) throw;
                const std::string_view why = error.what();
                ++kills_.errands[fmt::format("stuck, then waited: {}", why.substr(0, why.find('\n')))];
                waits = true;
            }
        }
    }

    /// For `seconds` of the game's clock, however often it is killed meanwhile.
    void For(double seconds, const std::function<void(double)>& play) {
        const double end = game.clock.Now().Stamp() + seconds;
        Attempt([&] { play(std::max(end - game.clock.Now().Stamp(), 1.0)); });
    }

    /// Comes back to a game that was closed or only minimised, in turn.
    void NextVisit() {
        const double at = TimeOfVisit(++visit_).Stamp();
        arrivedAt_ = at;
        const auto away = [&] { return std::max(at - game.clock.Now().Stamp(), 0.0); };
        Attempt([&] {
            if (visit_ % 2 == 0) return game.GoAway(away());
            game.Close();
            game.clock.Advance(away());
            game.Start();
            game.WaitForScene(SceneName::Login);
        });
    }

    /// A timed event that has tasks left takes the visit; one that is over is claimed.
    bool AttendTimedEvent() {
        if (TimedEvent().State() == TimedEventState::Over) Attempt([&] { player.ClaimTimedEvent(); });
        if (TimedEvent().State() != TimedEventState::Running || TimedEvent().GameDataEvent->CurrentTasks.empty())
            return false;
        // The time spent coming back from kills may end it meanwhile.
        For(kVisit, [&](double left) {
            if (TimedEvent().State() == TimedEventState::Running) player.PlayTimedEvent(TimedEvent().EventID(), left);
        });
        return true;
    }

    void PlayCampaign() {
        while (!Save().CurrentTasks.empty() && Days() <= kMostCampaignDays) {
            NextVisit();
            if (AttendTimedEvent()) continue;
            if (visit_ >= kFirstVisitWithErrands) RunErrand();
            For(kVisit, [&](double left) { player.PlayCampaign(left); });
        }
    }

    void PlaySeason() {
        do {
            NextVisit();
            For(kVisit, [&](double left) { player.PlaySeason(left); });
        } while (EventData().LevelEvent() < BattlePassDataController::MAX_BPLEVEL &&
                 TimeOfVisit(visit_ + 1) < SeasonEndDate());
    }

    void PlayOutTimedEvent() {
        while (TimedEvent().State() != TimedEventState::None) {
            NextVisit();
            AttendTimedEvent();
        }
    }

    /// What the scripted player leaves alone: videos, the shop, a store pack and a gift code, one a visit.
    void RunErrand() {
        struct Errand {
            const char* name;
            std::vector<std::string> buttons;
        };
        static const std::array<Errand, 6> errands{
            Errand{"the free videos", {"FreeVideos", "VideoAdsPanel/Watch", "TestSheet/Watch"}},
            Errand{"a shop item", {"ShopButton", "Signs/Items", "Slot1/Buy", "ShopPanel/Close"}},
            Errand{"the energy video", {"Energy/Plus", "BuyEnergy/Video", "TestSheet/Watch"}},
            Errand{"a store pack", {"ShopButton", "Signs/Coins", "coin1/Buy", "TestSheet/Buy", "ShopPanel/Close"}},
            Errand{"a gift code", {"Hud/Settings", "SettingPanel/GiftCode", "GiftCodePanel/Code"}},
            Errand{"the shop's new draw",
                   {"ShopButton", "Signs/Items", "Refresh/Video", "TestSheet/Watch", "ShopPanel/Close"}},
        };
        const Errand& errand = errands[std::size_t(visit_) % errands.size()];
        Attempt([&] {
            game.adNetwork.SetStocked(true);
            player.GoHome();
            std::size_t tapped = 0;
            for (const std::string& button : errand.buttons) {
                if (!game.RunUntil([&] { return game.CanTap(button); }, 3)) break;
                game.Tap(button);
                game.Run(0.5);
                ++tapped;
            }
            if (tapped == errand.buttons.size() && (errand.buttons.back() != "GiftCodePanel/Code" || EnterGiftCode()))
                ++kills_.errands[errand.name];
            // An interstitial that a closing shop may bring; the player closes whatever else is left open.
            if (game.CanTap("TestSheet/Cancel")) game.Tap("TestSheet/Cancel");
            game.adNetwork.SetStocked(false);
        });
        game.adNetwork.SetStocked(false);
    }

    /// The sample code pays once, and is refused from then on, which is as good a moment for a kill.
    bool EnterGiftCode() {
        game.Type("HOME");
        game.Tap("GiftCodePanel/Send");
        if (!game.RunUntil([&] { return game.CanTap("RewardPanel/Claim") || game.CanTap("GiftCodePanel/Close"); }, 5))
            return false;
        for (const char* button : {"RewardPanel/Claim", "GiftCodePanel/Close"}) {
            if (game.CanTap(button)) game.Tap(button);
        }
        return true;
    }

    static DateTime TimeOfVisit(int visit) {
        const int perDay = int(kVisitHours.size());
        return SeasonEndDate()
            .AddDays(visit / perDay - kDaysBeforeSeasonEnd)
            .AddSeconds(kVisitHours[std::size_t(visit % perDay)] * kSecondsPerHour);
    }

    /// Sets the frame of the next kill.
    void Arm() {
        game.afterEachFrame = [this, left = kills_.NextGap()]() mutable {
            ++kills_.frames;
            if (--left == 0) KillNow();
        };
    }

    /// What a kill at this moment leaves on disk, checked against the game that is killed, and the game restarted.
    void KillNow() {
        game.afterEachFrame = nullptr;
        ++kills_.done;
        const std::string where = fmt::format("kill {} of seed {}, after frame {}, on day {:.3f}, in {}", kills_.done,
                                              kills_.seed, kills_.frames, Days(), game.Scene().name);
        SCOPED_TRACE(where);
        if (Data().IsPrepareData) CheckSave();
        const bool owesGift = OwesRoomGift();
        ++kills_.places[owesGift ? "owing a room gift" : game.Scene().name];
        // Before the save has loaded, the tier's quotas are not yet known, and a visit on a new day has the counters
        // start it within a second.
        const bool settled = game.clock.Now().Stamp() - arrivedAt_ > kSecondsToANewDay;
        const auto quotas = Data().IsPrepareData && settled ? std::optional(Quotas()) : std::nullopt;
        const std::string preferences = Contents("preferences.json");

        game.Kill();
        EXPECT_EQ(Contents("preferences.json"), preferences) << "the preferences were behind the game";
        game.log.lines.clear();
        game.analytics.events.clear();
        game.Start();
        game.WaitForScene(SceneName::Login, kPatience);
        EXPECT_THAT(game.log.errors, testing::IsEmpty());
        if (quotas) {
            EXPECT_EQ(Quotas(), *quotas) << "the videos watched are not as they were";
        }
        if (owesGift) ExpectRoomGiftOffered();

        if (Failed()) fmt::print(stderr, "the harness found a loss at {}\n", where);
        if (kills_.done % 100 == 0) fmt::print(stderr, "{} kills, {} frames\n", kills_.done, kills_.frames);
        Arm();
        throw Killed{};
    }

    void CheckSave() {
        const auto bytes = ReadFile(DataPath(kSaveFileName));
        ASSERT_TRUE(bytes) << bytes.Error();
        const auto disk = DecodeSave(*bytes, platform::Settings().String("saveKey"));
        ASSERT_TRUE(disk) << disk.Error();
        const nlohmann::json played = Comparable(Save());
        const auto lost = nlohmann::json::diff(Comparable(*disk), played);
        if (lost.empty()) return;
        std::string where;
        for (const auto& change : lost) {
            // What holds the change, which names the item or the record.
            const auto holder = nlohmann::json::json_pointer(change["path"].get<std::string>()).parent_pointer();
            if (played.contains(holder))
                where += fmt::format("{}: {:.400}\n", holder.to_string(), played[holder].dump());
        }
        ADD_FAILURE() << "the save on disk lacks what the game holds:\n" << lost.dump(1) << "\nin\n" << where;
    }

    /// A new room's popup or gift box that has yet to pay, or the room change that leads to them.
    bool OwesRoomGift() {
        const DecoController* deco = DecoController::Instance();
        const bool onItsWay = deco && (deco->CallbackAction == RoomCallback::FinishTask_NewRoom ||
                                       deco->CallbackAction == RoomCallback::FinishTask_NewApartment);
        return onItsWay || game.IsShown("NewRoom") || game.IsShown("NewApartment") || game.CanTap("RoomGift/Take");
    }

    void ExpectRoomGiftOffered() {
        const bool home = game.RunUntil([&] { return game.CanTap("LoginScreen/Play"); }, kPatience);
        ASSERT_TRUE(home) << "no way home";
        game.Tap("LoginScreen/Play");
        const bool offered = game.RunUntil(
            [&] { return game.IsShown("NewRoom") || game.IsShown("NewApartment") || game.IsShown("RoomGift"); },
            kPatience);
        EXPECT_TRUE(offered) << "the room gift that was owed is not offered again";
    }

    static std::vector<int> Quotas() {
        std::vector<int> quotas;
        for (const char* placement : kPlacements) quotas.push_back(AdsController::Instance().GetRemainQuota(placement));
        return quotas;
    }

    HeadlessGame game;
    Player player{game};
    Kills& kills_;
    int visit_ = 0;
    double arrivedAt_ = 0;
};

TEST(KillHarness, EveryKillFindsTheSaveAsTheLastFrameLeftIt) {
    // Their lines would fill the memory of a long run.
    EchoLog(false);
    Kills kills;
    for (std::uint64_t run = 0; kills.done < kills.wanted && !Failed(); ++run) {
        KilledPlaythrough(kills, FromEnvironment("DWELLMIX_SEED", 1) + run).Play();
    }
    for (const auto& [place, count] : kills.places) fmt::print("{} kills in {}\n", count, place);
    for (const auto& [errand, count] : kills.errands) fmt::print("{} times {}\n", count, errand);
}

}  // namespace
}  // namespace dwellmix
