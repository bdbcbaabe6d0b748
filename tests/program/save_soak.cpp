// Saves without pause until it is killed, as the game would if it saved on every frame.
//
//     save-soak FILE KEY   writes the save to FILE again and again, one more coin each time
#include <fmt/format.h>

#include <filesystem>

#include "foundation/store/save_file.h"
#include "platform/files.h"
#include "tests/support/headless_platform.h"
#include "tests/support/prepared_save.h"

int main(int argc, char** argv) {
    using namespace dwellmix;
    if (argc != 3) {
        fmt::print(stderr, "usage: save-soak FILE KEY\n");
        return 2;
    }
    const std::string path = argv[1];
    const std::string key = argv[2];
    // As the game does at start, for what a killed writer left.
    RemoveAbandonedDrafts(std::filesystem::path(path).parent_path().string());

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
