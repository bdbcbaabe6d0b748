// Prepares the one merge that scripts/check_program.sh plays with a real pointer, and reads its outcome; and the
// popup under which scripts/check_window_manager.sh resizes the window.
//
//     merge-rehearsal prepare DIR   writes a save there, and prints where to tap twice, to drag from and to, and to
//                                   open and close a popup on the board
//     merge-rehearsal check DIR     succeeds when the save there holds the merged item alone
#include <fmt/format.h>

#include <filesystem>

#include "foundation/startup/scene_controller.h"
#include "foundation/store/save_file.h"
#include "platform/files.h"
#include "tests/support/board_game.h"
#include "tests/support/home_screen.h"

namespace dwellmix {
namespace {

namespace fs = std::filesystem;

constexpr Vec2 kWindowSize{1280, 720};
constexpr Point kFrom{3, 2}, kTo{3, 6};

void PrintInPixels(Vec2 position) {
    const Vec2 scaled = position * (kWindowSize.x / kDesignSize.x);
    fmt::print("{:.0f} {:.0f} ", kWindowSize.x / 2 + scaled.x, kWindowSize.y / 2 - scaled.y);
}

void Prepare(HeadlessGame& game, const fs::path& file) {
    GameData save = PreparedSave("0_1_4");
    for (const Point cell : {kFrom, kTo}) Put(save, "3_1_1", cell);
    WriteSave(save);
    fs::create_directories(file.parent_path());
    fs::copy_file(platform::Files().DataPath(kSaveFileName), file);

    game.Start();
    game.WaitForScene(SceneName::Login);
    game.Run(2);
    PrintInPixels(game.Find("LoginScreen/Play").Position());
    EnterHome(game);
    WaitForCurtains(game);
    game.Run(2);
    PrintInPixels(game.Find("Hud/Play").Position());
    GoToBoard(game);
    for (const Point cell : {kFrom, kTo}) PrintInPixels(BoardGame::Where(cell));
    PrintInPixels(game.Find("Hud/Settings").Position());
    game.Tap("Hud/Settings");
    game.Run(1);
    PrintInPixels(game.Find("SettingPanel/Close").Position());
}

bool HasMerged(const fs::path& file) {
    fs::copy_file(file, platform::Files().DataPath(kSaveFileName));
    const ItemRecords board = ReadSave().IIDOnBoard;
    return board.size() == 1 && board[0]->ID == "3_1_2" && board[0]->Point == kTo;
}

}  // namespace
}  // namespace dwellmix

int main(int argc, char** argv) {
    using namespace dwellmix;
    if (argc != 3) return 2;
    HeadlessGame game;
    const fs::path file = fs::path(argv[2]) / kSaveFileName;
    if (std::string_view(argv[1]) == "check") return HasMerged(file) ? 0 : 1;
    Prepare(game, file);
}
