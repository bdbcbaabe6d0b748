// Saves without pause until it is killed, as the game would if it saved on every frame; or plays on until it is.
//
//     save-soak FILE KEY   writes the save to FILE again and again, one more coin each time
//     save-soak play DIR SEED   the scripted player goes on with the campaign in the data folder DIR, and prints
//                               after every frame what it has gained by then (see `Gains`)
//
// Each run of a player needs a seed of its own, as the program takes a fresh one at every start: a run that replayed
// the dice of an earlier one would give its new items the ids of items already in the save.
#include <fmt/format.h>

#include <filesystem>

#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/save_file.h"
#include "platform/desktop/system_info.h"
#include "platform/files.h"
#include "tests/support/gains.h"
#include "tests/support/headless_game.h"
#include "tests/support/player/player.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {
namespace {

int Soak(const std::string& path, const std::string& key) {
    // For the tables and the ids of a prepared save; the file itself is the one named.
    const HeadlessPlatform device;
    // A late game, so that a write takes long enough to be cut in the middle.
    GameData save = PreparedSave("0_1_30");
    if (const auto before = ReadFile(path)) {
        if (auto stored = DecodeSave(*before, key)) save.Gold = stored->Gold;
    }
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 9; ++column) Put(save, "3_1_1", {row, column});
    }
    for (;;) {
        ++save.Gold;
        if (const auto written = WriteFile(path, EncodeSave(save, key)); !written) {
            fmt::print(stderr, "save-soak: {}\n", written.Error());
            return 1;
        }
    }
}

[[noreturn]] void Play(const std::string& folder, std::uint64_t seed) {
    HeadlessGame game(seed);
    game.Facilities().files = std::make_shared<FileStore>(folder, std::vector{ProgramFolder() + "/packaged"});
    game.Reboot();
    // A new run picks up the clock where the last one saved.
    if (FileExists(game.Facilities().files->DataPath(kSaveFileName))) {
        game.clock.Set(DateTime::FromStamp(ReadSave().SaveTime).AddSeconds(kSecondsPerMinute));
    }
    game.afterEachFrame = [] {
        if (!DataController::Exists() || !DataController::Instance().IsPrepareData) return;
        fmt::print("{}\n", GainsOf(DataController::Instance().GetGameData()).ToLine());
        std::fflush(stdout);
    };
    game.Start();
    game.WaitForScene(SceneName::Login);
    Player player(game);
    for (;;) {
        player.PlayCampaign(kSecondsPerHour);
        game.Run(kSecondsPerMinute, 1);
    }
}

}  // namespace
}  // namespace dwellmix

int main(int argc, char** argv) {
    using namespace dwellmix;
    const std::string first = argc > 1 ? argv[1] : "";
    if (argc != (first == "play" ? 4 : 3)) {
        fmt::print(stderr, "usage: save-soak FILE KEY | save-soak play DIR SEED\n");
        return 2;
    }
    const std::string second = argv[2];
    if (first == "play") {
        RemoveAbandonedDrafts(second);
        Play(second, std::stoull(argv[3]));
    }
    // As the game does at start, for what a killed writer left.
    RemoveAbandonedDrafts(std::filesystem::path(first).parent_path().string());
    return Soak(first, second);
}
