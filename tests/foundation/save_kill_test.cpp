#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "foundation/store/save_file.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "tests/support/gains.h"
#include "tests/support/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace dwellmix {
namespace {

constexpr std::string_view kKey = "hmx";
#if defined(__SANITIZE_ADDRESS__)
/// Sanitized, the player plays some five times slower: the kills wait as much longer, so that it gains as much.
constexpr int kSlowness = 5;
#else
constexpr int kSlowness = 1;
#endif

/// This process's environment, but with the temporary files in `folder`, so that a killed process leaves none behind.
class Environment {
public:
    explicit Environment(const std::string& folder) : variables_{"TMPDIR=" + folder} {
        std::filesystem::create_directories(folder);
        for (char** variable = environ; *variable; ++variable) {
            if (!std::string_view(*variable).starts_with("TMPDIR=")) variables_.emplace_back(*variable);
        }
        for (std::string& variable : variables_) pointers_.push_back(variable.data());
        pointers_.push_back(nullptr);
    }

    char** Variables() { return pointers_.data(); }

private:
    std::vector<std::string> variables_;
    std::vector<char*> pointers_;
};

/// Starts the writer that saves without pause, and kills it after a while.
void SaveAndKill(const std::string& file, const std::string& temporaries, std::chrono::microseconds after) {
    const std::string key(kKey);
    char* arguments[] = {const_cast<char*>(DWELLMIX_SAVE_SOAK), const_cast<char*>(file.c_str()),
                         const_cast<char*>(key.c_str()), nullptr};
    Environment environment(temporaries);
    pid_t writer = 0;
    ASSERT_EQ(posix_spawn(&writer, DWELLMIX_SAVE_SOAK, nullptr, nullptr, arguments, environment.Variables()), 0);
    std::this_thread::sleep_for(after);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);
}

TEST(SaveUnderKill, TheSaveAlwaysLoadsAndNeverGoesBack) {
    const HeadlessPlatform device;
    const TempFolder folder;
    const TempFolder temporaries;
    const std::string file = folder / "data.dat";
    std::mt19937 dice(7);
    // Long enough for the writer to start and save at least once, then cut anywhere in a write.
    std::uniform_int_distribution<int> wait(0, 40000);
    SaveAndKill(file, temporaries.Path(), std::chrono::milliseconds(300));

    int gold = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE(kill);
        SaveAndKill(file, temporaries.Path(), std::chrono::microseconds(20000 + wait(dice)));
        const auto bytes = ReadFile(file);
        ASSERT_TRUE(bytes) << bytes.Error();
        const auto save = DecodeSave(*bytes, kKey);
        ASSERT_TRUE(save) << save.Error();
        ASSERT_GE(save->Gold, gold);
        gold = save->Gold;
        ASSERT_EQ(save->IIDOnBoard.size(), 63U);
    }
    RemoveAbandonedDrafts(folder.Path());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

/// The last whole line.
std::string LastLine(const std::string& text) {
    const auto end = text.rfind('\n');
    if (end == std::string::npos) return "";
    const std::string whole = text.substr(0, end);
    const auto start = whole.rfind('\n');
    return whole.substr(start == std::string::npos ? 0 : start + 1);
}

/// At most the last `count` lines of `text`.
std::string LastLines(const std::string& text, int count) {
    auto start = text.size();
    for (int line = 0; line <= count && start > 0; ++line) start = text.rfind('\n', start - 1);
    return start == std::string::npos ? text : text.substr(start + 1);
}

/// What a player printed before it was killed, or ended by itself.
struct PlayerRun {
    int status = 0;
    std::string frames;
    std::string complaints;

    bool WasKilled() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
};

/// A game that plays on in `scratch`, killed a while after it has played its first frame.
PlayerRun PlayAndKill(const TempFolder& scratch, std::uint64_t seed, std::chrono::microseconds after) {
    const std::string frames = scratch / "frames.txt";
    const std::string complaints = scratch / "complaints.txt";
    const std::string folder = scratch / "data";
    const std::string dice = std::to_string(seed);
    char* arguments[] = {const_cast<char*>(DWELLMIX_SAVE_SOAK), const_cast<char*>("play"),
                         const_cast<char*>(folder.c_str()), const_cast<char*>(dice.c_str()), nullptr};
    Environment environment(scratch / "tmp");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, frames.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, complaints.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t player = 0;
    const int spawned = posix_spawn(&player, DWELLMIX_SAVE_SOAK, &files, nullptr, arguments, environment.Variables());
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(spawned, 0);
    if (spawned != 0) return {};

    PlayerRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (LastLine(ReadFile(frames).ValueOr("")).empty() && std::chrono::steady_clock::now() < deadline &&
           waitpid(player, &run.status, WNOHANG) == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(after);
    kill(player, SIGKILL);
    waitpid(player, &run.status, 0);
    run.frames = ReadFile(frames).ValueOr("");
    run.complaints = ReadFile(complaints).ValueOr("");
    return run;
}

// Killed anywhere in a frame, even while it writes, the game leaves on disk no less than it held at the end of the
// frame before; a kill after the frame's write but before its line leaves more.
TEST(SaveUnderKill, WhatAPlayerHadGainedByTheLastFrameIsOnDisk) {
    // Enough for what a stuck player lists of its belongings.
    constexpr int kComplaintLines = 200;
    const HeadlessPlatform device;
    const TempFolder scratch;
    std::mt19937 dice(11);
    std::uniform_int_distribution<int> wait(0, 300000 * kSlowness);
    // The program draws fresh dice at every start; a player that replayed the last run's would give its new items the
    // ids of items already saved.
    std::uniform_int_distribution<std::uint64_t> seeds;

    Gains saved;
    for (int kill = 0; kill < 60; ++kill) {
        const std::uint64_t seed = seeds(dice);
        SCOPED_TRACE(fmt::format("kill {}, the player's seed {}", kill, seed));
        const PlayerRun run = PlayAndKill(scratch, seed, std::chrono::microseconds(wait(dice)));
        // A player who finds no way on throws, which is no kill.
        ASSERT_TRUE(run.WasKilled()) << "the player ended by itself with "
                                     << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : WEXITSTATUS(run.status))
                                     << ", saying\n"
                                     << LastLines(run.complaints, kComplaintLines);
        const auto last = Gains::FromLine(LastLine(run.frames));
        ASSERT_TRUE(last) << "the player printed no frame, saying\n" << LastLines(run.complaints, kComplaintLines);
        const auto bytes = ReadFile(scratch / "data/data.dat");
        ASSERT_TRUE(bytes) << bytes.Error();
        const auto save = DecodeSave(*bytes, platform::Settings().String("saveKey"));
        ASSERT_TRUE(save) << save.Error();
        const Gains onDisk = GainsOf(*save);
        ASSERT_TRUE(onDisk.Covers(*last)) << "on disk " << onDisk.ToLine() << ", at the last frame " << last->ToLine();
        ASSERT_TRUE(onDisk.Covers(saved)) << "on disk " << onDisk.ToLine() << ", before " << saved.ToLine();
        saved = onDisk;
    }
    EXPECT_GT(saved.doneTasks, 10U) << "the player has gained too little for the kills to have cut into it";
}

}  // namespace
}  // namespace dwellmix
