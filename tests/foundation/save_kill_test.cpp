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
#include "tests/support/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace dwellmix {
namespace {

constexpr std::string_view kKey = "hmx";

/// Starts the writer that saves without pause, and kills it after a while.
void SaveAndKill(const std::string& file, std::chrono::microseconds after) {
    const std::string key(kKey);
    char* arguments[] = {const_cast<char*>(DWELLMIX_SAVE_SOAK), const_cast<char*>(file.c_str()),
                         const_cast<char*>(key.c_str()), nullptr};
    pid_t writer = 0;
    ASSERT_EQ(posix_spawn(&writer, DWELLMIX_SAVE_SOAK, nullptr, nullptr, arguments, environ), 0);
    std::this_thread::sleep_for(after);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);
}

TEST(SaveUnderKill, TheSaveAlwaysLoadsAndNeverGoesBack) {
    const HeadlessPlatform device;
    const TempFolder folder;
    const std::string file = folder / "data.dat";
    std::mt19937 dice(7);
    // Long enough for the writer to start and save at least once, then cut anywhere in a write.
    std::uniform_int_distribution<int> wait(0, 40000);
    SaveAndKill(file, std::chrono::milliseconds(300));

    int gold = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE(kill);
        SaveAndKill(file, std::chrono::microseconds(20000 + wait(dice)));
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

}  // namespace
}  // namespace dwellmix
