/*
 * Feeds a running game random taps, drags, pauses and interruptions, and measures what the process
 * uses meanwhile. Start sets up a rich save with events, and each call of Play then makes one
 * input and lets a little time pass. The caller decides how often to call Forget, which drops what
 * the test doubles have recorded, HasAWayOut, which looks for a usable button, and Progress, which
 * takes a reading.
 */
#include "tests/support/random_player.h"

#include <fmt/format.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/store/save_file.h"
#include "platform/log.h"
#include "platform/scene/widgets/button.h"

namespace dwellmix {
namespace {

/// Seconds of game time between two looks for a way out, while the game has none to offer.
constexpr double kPatienceStep = 0.5;

// Counts the object itself and everything below it, hidden branches too.
std::size_t CountObjects(const SceneObject& object) {
    std::size_t count = 1;
    for (const SceneObject* child : object.Children()) count += CountObjects(*child);
    return count;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first two fields of statm are the total and the resident size, both in pages. With pages
    // of 4096 bytes, 25600 resident ones make 100 MB.
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Nothing where the system does not tell.
double AnonymousMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The eight characters of the label are cut off, and stod skips the blanks and stops at
        // the unit. The value is in kB, so 20480 gives 20.
        if (line.starts_with("RssAnon:")) return std::stod(line.substr(8)) / 1024;
    }
    return 0;
}

double CpuSeconds() {
    timespec used{};
    // Covers all threads of the process, so between two readings it can grow by more than the time
    // that passed.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks in use within the arenas plus those mapped on their own; large allocations would be
    // missed without the second.
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

/// Those that take taps, where they are shown: a hidden branch has none to offer.
void AddShownButtons(SceneObject& object, std::vector<SceneObject*>& buttons) {
    // Returning here leaves out the whole branch, so a button under a transparent parent is not
    // offered either.
    if (!object.IsActiveInScene() || object.alpha <= 0 || object.IsDestroyed()) return;
    const auto takesTaps = [](const auto& component) {
        const auto* button = dynamic_cast<const Button*>(component.get());
        return button && button->IsInteractable();
    };
    if (std::ranges::any_of(object.Components(), takesTaps)) buttons.push_back(&object);
    for (SceneObject* child : object.Children()) AddShownButtons(*child, buttons);
}

}  // namespace

// The CPU time used so far is the baseline, so the first reading leaves out what came before the
// player.
RandomPlayer::RandomPlayer(EventGame& game, std::uint64_t seed)
    : game_(game), chance_(seed), lastCpuSeconds_(CpuSeconds()) {}

void RandomPlayer::Start() {
    // It reads none of the requests, and each upload holds a whole save.
    game_.network.recordsRequests = false;
    game_.FurnishInSeason();
    game_.Prepare(GameEventDataController::kBakeryEvent);
    game_.Prepare(EventGame::kSeason);
    GameData& save = game_.save;
    save.Energy = 500;
    save.Gold = save.Gem = 5000;
    for (int index = 0; index < 20; ++index) {
        // Two kinds of item take turns on every third cell, from index 0 to 57, which leaves gaps
        // between them.
        Put(save, index % 2 ? "3_1_1" : "1_2_4", Point::FromArrayIndex(index * 3));
    }
    StartAtHome(game_, save);
    // Their lines would fill the memory of a long run.
    EchoLog(false);
}

Vec2 RandomPlayer::AnyPoint() {
    // The stage has its origin in the middle: a screen 1920 wide gives x from -960 to 960.
    const Vec2 half = game_.GetStage().ScreenSize() / 2.0F;
    return {chance_.Between(-half.x, half.x), chance_.Between(-half.y, half.y)};
}

void RandomPlayer::Play() {
    // The limits below are running totals out of a thousand, so a branch's share is the gap to the
    // limit before it: 650 for taps, 250 for drags, 60 for waiting. Some branches use the same
    // roll again to choose a variant, so changing a limit also shifts those choices.
    const int roll = chance_.Range(0, 1000);
    if (roll < 650) {
        game_.TapAt(AnyPoint());
    } else if (roll < 900) {
        game_.PressAt(AnyPoint());
        game_.MoveTo(AnyPoint());
        game_.Release();
    } else if (roll < 960) {
        game_.Run(chance_.Range(1, 40) * 0.25, 0.25F);
    } else if (roll < 975) {
        // A switch, not a short outage: the network stays as it is until another roll lands here.
        game_.network.online = !game_.network.online;
    } else if (roll < 990) {
        // Minimised for up to two days, or with the clock set back up to an hour.
        game_.GoAway(roll % 3 == 0 ? -chance_.Range(1, 3600) : chance_.Range(1, 2 * kSecondsPerDay));
    } else if (roll < 996) {
        game_.SetFocused(false);
        game_.Run(0.5, 0.1F);
        game_.SetFocused(true);
    } else if (roll < 998) {
        // Often enough to see the events, where a tap at random seldom leads.
        for (const Target way : {roll % 2 ? "Event" : "Season", "Go", "Yes", "Back"}) {
            // Takes the first way that can be tapped and no more, so getting into an event needs
            // several such rolls. Roll 996 looks for the season, 997 for the event.
            if (game_.CanTap(way)) {
                game_.Tap(way);
                break;
            }
        }
    } else {
        game_.Restart(chance_.Range(0, kSecondsPerHour));
    }
    // Every input is followed by some game time, so that it takes effect before the next one.
    game_.Run(chance_.Range(1, 6) * 0.1, 0.1F);
}

// These records only grow, so a long run has to clear them now and then or its memory figures
// would show the test's own lists.
void RandomPlayer::Forget() {
    game_.log.lines.clear();
    game_.log.errors.clear();
    game_.analytics.events.clear();
    game_.attribution.events.clear();
    game_.audio.effects.clear();
    game_.audio.streamed->clear();
    game_.urls.opened.clear();
}

bool RandomPlayer::HasAWayOut(double seconds) {
    const auto anyReachable = [&] {
        std::vector<SceneObject*> buttons;
        AddShownButtons(game_.GetStage().Root(), buttons);
        return ReachablePointOfAny(buttons).has_value();
    };
    for (double waited = 0; !anyReachable(); waited += kPatienceStep) {
        if (waited >= seconds) return false;
        game_.Run(kPatienceStep);
    }
    return true;
}

SoakProgress RandomPlayer::Progress(std::uint64_t inputs) {
    const auto now = std::chrono::steady_clock::now();
    // Read once and used both for this reading and as the start of the next, so no CPU time falls
    // between two readings.
    const double cpu = CpuSeconds();
    const std::string save = platform::Files().DataPath(kSaveFileName);
    std::error_code noSave;
    // The overload with an error code does not throw when there is no save yet; the size is then
    // reported as 0.
    const std::uintmax_t saveBytes = std::filesystem::file_size(save, noSave);
    // Seconds and CPU seconds cover the span since the last reading, while the memory, objects and
    // save size are as they stand now.
    SoakProgress progress{.inputs = inputs,
                          .seconds = std::chrono::duration<double>(now - lastReading_).count(),
                          .cpuSeconds = cpu - lastCpuSeconds_,
                          .residentMegabytes = ResidentMegabytes(),
                          .anonymousMegabytes = AnonymousMegabytes(),
                          .heapMegabytes = HeapMegabytes(),
                          .sceneObjects = CountObjects(game_.GetStage().Root()),
                          .saveBytes = noSave ? 0 : saveBytes};
    lastReading_ = now;
    lastCpuSeconds_ = cpu;
    return progress;
}

std::string ToString(const SoakProgress& progress) {
    // Fixed widths keep the columns of successive readings in line.
    return fmt::format(
        "{:>9} inputs {:>8.1f} s ({:>5.1f} s on a core) {:>8.1f} MB ({:>5.1f} MB anonymous, {:>5.1f} MB heap) {:>7} "
        "objects {:>9} save bytes",
        progress.inputs, progress.seconds, progress.cpuSeconds, progress.residentMegabytes, progress.anonymousMegabytes,
        progress.heapMegabytes, progress.sceneObjects, progress.saveBytes);
}

}  // namespace dwellmix
