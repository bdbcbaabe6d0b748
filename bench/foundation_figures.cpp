// What saving and starting cost.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>

#include "bench/figure.h"
#include "bench/measure.h"
#include "bench/merge_frame.h"
#include "bench/screen_sample.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/save_file.h"
#include "foundation/store/table_source.h"
#include "platform/desktop/system_info.h"
#include "platform/files.h"
#include "tests/support/board_game.h"
#include "tests/support/home_screen.h"
#include "tests/support/prepared_save.h"

namespace dwellmix::bench {
namespace {

const Figure kSave("foundation: saving a late game", 1, Unit::BareFrames, [] {
    constexpr int kDoneTasks = 100;
    HeadlessGame game;
    StartManagersOnly(game, PreparedSave());
    auto& data = DataController::Instance();
    // The tables may hold fewer tasks than that: then all of them are done.
    const auto& tasks = data.ListGameTasksData;
    const auto done = std::ptrdiff_t(std::min<std::size_t>(kDoneTasks, tasks.size()));
    const GameData late = PreparedSave(std::next(tasks.begin(), done - 1)->TaskID);
    data.SaveData(late);
    data.LoadLocalData();

    GameData& save = data.GetGameData();
    const ItemDataBase& producer = *data.GetItemDataBase("1_2_4");
    for (int cell = 0; cell < kBoardCells; ++cell) {
        Put(save, producer.ID, Point::FromArrayIndex(cell))->DropItemPoint = producer.DropItemPoint;
    }
    save.InventorySlot += int(data.BuySlotInventory.size());
    while (data.CanPutItemInInventory()) data.AddItemInventory(NewItem(producer.ID));
    return TypicalSecondsOf([&] { data.SaveData(false); });
});

/// Merges on the full board of a late game, each of whose frames ends by writing the whole save.
const Figure kMergeWithSave("foundation: the frame of a merge, with its save", 2, Unit::BareFrames, [] {
    constexpr int kPairs = 7;
    constexpr int kDoneTasks = 100;
    const char* ids[kPairs] = {"3_1_4", "4_1_5", "5_1_3", "7_1_3", "9_1_1", "10_1_2", "7_1_5"};
    BoardGame game;
    const auto tasks = TableSource::Packaged("Task_Data").ReadRows<GameTask>();
    game.save = PreparedSave(tasks.at(std::min<std::size_t>(kDoneTasks, tasks.size()) - 1).TaskID);
    for (int index = 0; index < 2 * kPairs; ++index) game.Put(ids[index / 2], Point::FromArrayIndex(index));
    game.FillBoard();
    game.save.InventorySlot = 12;
    while (std::ssize(game.save.IIDInInventory) < game.save.InventorySlot) {
        game.save.IIDInInventory.push_back(NewItem("1_2_4"));
    }
    game.Open();

    int writes = 0;
    const Tracked counter;
    DataController::Instance().SaveWritten.Connect(counter, [&writes] { ++writes; });
    const double frame = TypicalMergeFrame(game, kPairs);
    if (writes < kPairs) throw std::runtime_error("A merge's frame did not write the save");
    return frame;
});

/// A program that runs for as long as this lives, with its standard error to be read.
class Child {
public:
    explicit Child(std::vector<std::string> command) {
        std::vector<char*> arguments;
        for (auto& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe can be made");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output_ = ends[0];
        if (error != 0) throw std::runtime_error(command[0] + " cannot be started");
    }
    Child(const Child&) = delete;
    ~Child() {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
        close(output_);
    }

    pid_t Id() const { return id_; }

    std::string ReadLine() const {
        std::string line;
        for (char c = 0; c != '\n'; line += c) {
            if (read(output_, &c, 1) != 1) throw std::runtime_error("A program ended too early");
        }
        line.pop_back();
        return line;
    }

private:
    pid_t id_ = 0;
    int output_ = -1;
};

double SecondsToFirstFrame(const std::vector<std::string>& command) {
    std::optional<Child> program;
    return SecondsOf([&] {
        program.emplace(command);
        while (!program->ReadLine().ends_with("The first frame is shown")) continue;
    });
}

/// The middle of seven starts of each, taken by turns, so that both see the machine at the same speeds.
double StartAgainstStart(const std::vector<std::string>& command, const std::vector<std::string>& against) {
    constexpr int kTurns = 7;
    std::vector<double> runs, others;
    for (int turn = 0; turn < kTurns; ++turn) {
        runs.push_back(SecondsToFirstFrame(command));
        others.push_back(SecondsToFirstFrame(against));
    }
    std::ranges::sort(runs);
    std::ranges::sort(others);
    return runs[kTurns / 2] / others[kTurns / 2];
}

/// A virtual display of 1920 x 1080 for as long as it lives, which the programs started meanwhile show on.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::string number;
        while (number.empty() || !std::ranges::all_of(number, isdigit)) number = server_.ReadLine();
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }

private:
    Child server_{{"Xvfb", "-displayfd", "2", "-screen", "0", "1920x1080x24", "-noreset"}};
};

/// The processor time that a process has had, user and system, in seconds.
double ProcessorSeconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string field;
    // After the name in parentheses, user and system time are the 12th and 13th fields.
    std::getline(stat, field, ')');
    long user = 0, system = 0;
    for (int index = 1; index <= 13 && stat >> field; ++index) {
        if (index == 12) user = std::stol(field);
        if (index == 13) system = std::stol(field);
    }
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

const Figure kStart("foundation: to the first frame, against a bare window", 2, Unit::Times, [] {
    const VirtualDisplay display;
    const TempFolder data;
    return StartAgainstStart({ProgramFolder() + "/dwellmix", "--data-dir", data.Path(), "--size", "1920x1080"},
                             {ProgramFolder() + "/dwellmix-bare-window"});
});

/// Where to tap, in the pixels of a window of the design's size, to go from the title to the home screen and on to the
/// board, for the player whose save this writes into the folder.
std::vector<Vec2> PrepareTheWayToTheBoard(const std::string& folder) {
    HeadlessGame game;
    GameData save = PreparedSave("0_1_8");
    PutItemsFor(save, "0_1_10");
    // Half the board, as a player's is in the first hours: producers of four kinds and items of five chains, some of
    // which can merge, each with what it shows at rest.
    const char* const kKinds[] = {"1_2_5", "2_2_5", "6_2_5", "8_2_5", "3_1_1", "3_1_2", "4_1_1", "5_1_2", "7_1_1"};
    std::size_t kind = 0;
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 9; ++y) {
            const bool taken = std::ranges::any_of(save.IIDOnBoard, [&](const auto& item) {
                return item->Point == Point{x, y};
            });
            if (!taken && (x + y) % 2 == 0) Put(save, kKinds[kind++ % std::size(kKinds)], {x, y});
        }
    }
    WriteSave(save);
    std::filesystem::copy_file(platform::Files().DataPath(kSaveFileName),
                               std::filesystem::path(folder) / kSaveFileName);
    std::vector<Vec2> taps;
    const auto note = [&](const char* button) {
        game.Run(2);
        taps.push_back(kDesignSize * 0.5F + game.Find(button).Position() * Vec2(1, -1));
    };
    game.Start();
    game.WaitForScene(SceneName::Login);
    note("LoginScreen/Play");
    EnterHome(game);
    WaitForCurtains(game);
    note("Hud/Play");
    return taps;
}

/// The program in a window of the design's size, at rest after so many of the taps towards the board.
double ShareAtRest(std::size_t taps) {
    constexpr double kSeconds = 5;
    constexpr double kOpensAScreen = 0.5;
    const VirtualDisplay display;
    const TempFolder data;
    const std::vector<Vec2> way = PrepareTheWayToTheBoard(data.Path());
    const Child program({ProgramFolder() + "/dwellmix", "--data-dir", data.Path(), "--size", "1920x1080"});
    while (!program.ReadLine().ends_with("The first frame is shown")) continue;
    std::this_thread::sleep_for(std::chrono::seconds(3));
    for (const Vec2 tap : std::span(way).first(taps)) {
        const auto before = SampleOfScreen();
        const Child click(
            {"xdotool", "mousemove", std::to_string(int(tap.x)), std::to_string(int(tap.y)), "click", "1"});
        std::this_thread::sleep_for(std::chrono::seconds(8));
        // Each tap opens a screen that covers nearly all of the last, while a screen at rest changes a few hundredths
        // of itself a second. A tap that missed would leave the figure measuring the wrong screen.
        if (ShareChanged(before, SampleOfScreen()) < kOpensAScreen) {
            throw std::runtime_error("A tap on the way to the screen that is measured changed nothing on the screen");
        }
    }
    const double before = ProcessorSeconds(program.Id());
    std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
    return (ProcessorSeconds(program.Id()) - before) / kSeconds;
}

// A loop that spins takes a whole core; one that sleeps between its 60 frames, much less; one that paints only what
// moves, less still.
const Figure kAtRest("foundation: a core's share on the title screen, in a real window", 0.5, Unit::Times,
                     [] { return ShareAtRest(0); });
const Figure kAtRestAtHome("foundation: a core's share at rest on the home screen, in a real window", 0.1, Unit::Times,
                           [] { return ShareAtRest(1); });
const Figure kAtRestOnTheBoard("foundation: a core's share at rest on the board, in a real window", 0.1, Unit::Times,
                               [] { return ShareAtRest(2); });

}  // namespace
}  // namespace dwellmix::bench
