// What the whole game holds in memory, and what longer tables cost it.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "bench/merge_frame.h"
#include "decoration/deco_controller.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/store/data_controller.h"
#include "platform/files.h"
#include "progression/hud/ui_controller.h"
#include "progression/tasks/task_panel_controller.h"
#include "tests/support/board_game.h"
#include "tests/support/home_screen.h"

namespace dwellmix::bench {
namespace {

constexpr RoomId kStoredRooms[] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}};

/// In the first room of a player who has furnished the first house, with every room stored.
void StartFurnished(HeadlessGame& game) {
    StartInRoom(game, PreparedSave("1_5_1"));
    for (const RoomId room : kStoredRooms) {
        Haulcraft::Instance().LoadBundleFromLocalStorage("", room.BundleName(), {}, {});
    }
    if (!game.RunUntil([] { return DecoController::Instance()->IsFinishLoadRoom; })) {
        throw std::runtime_error("No room opened");
    }
    for (const RoomId room : kStoredRooms) Haulcraft::Instance().UnloadBundle(room.BundleName(), 0);
    game.Run(1);
}

/// Switches, drawn: to the board and back, then into the next room, over and over.
class Touring {
public:
    explicit Touring(HeadlessGame& game) : drawn_(game) {}

    void Switch() {
        UIController& hud = *UIController::instance;
        switch (switches_++ % 3) {
            case 0: drawn_.SlowestFrameAfter([&] { hud.OnBtnPlayClick(); }, 90); break;
            case 1: drawn_.SlowestFrameAfter([&] { hud.OnBtnBack2DecorClick(); }, 90); break;
            default: {
                const RoomId room = kStoredRooms[rooms_++ % std::size(kStoredRooms)];
                drawn_.SlowestFrameAfter([&] { DecoController::Instance()->InitRoom(room.house, room.room); }, 60);
            }
        }
    }
    void OpenTasks() {
        drawn_.SlowestFrameAfter([] { UIController::instance->TaskPanelController->OnShow(); }, 60);
        drawn_.SlowestFrameAfter([] { UIController::instance->TaskPanelController->OnHide(); }, 60);
    }

private:
    DrawnGame drawn_;
    int switches_ = 0;
    std::size_t rooms_ = 0;
};

const Figure kPeak("game: peak memory at 1920 x 1080, drawn in software", 150, Unit::Megabytes, [] {
    HeadlessGame game;
    StartFurnished(game);
    Touring touring(game);
    touring.OpenTasks();
    for (int round = 0; round < 12; ++round) touring.Switch();
    return PeakMegabytes();
});

const Figure kSwitches("game: memory after 100 switches, against after 10", 1.05, Unit::Times, [] {
    HeadlessGame game;
    StartFurnished(game);
    Touring touring(game);
    for (int round = 0; round < 10; ++round) touring.Switch();
    const double afterTen = Megabytes();
    for (int round = 10; round < 100; ++round) touring.Switch();
    return Megabytes() / afterTen;
});

/// Puts 19 copies of each row before the shipped rows, under ids of their own that nothing reaches, so that any
/// search that walks a table walks them all.
void LengthenTables(const HeadlessPlatform& device) {
    using nlohmann::json;
    const auto read = [](const char* name) {
        return json::parse(*platform::Files().ReadPackaged(std::string("tables/") + name + ".json"));
    };
    const auto copyOfItem = [](const std::string& id, int copy) {
        if (id.empty() || id == "0") return id;
        return std::to_string(5000 + 100 * copy + std::stoi(id.substr(0, id.find('_')))) + id.substr(id.find('_'));
    };
    json items = json::array(), shippedItems = read("Item_Data");
    json tasks = json::array(), shippedTasks = read("Task_Data");
    for (int copy = 1; copy < 20; ++copy) {
        for (json row : shippedItems) {
            row["ID"] = copyOfItem(row["ID"], copy);
            if (row.contains("MergeID")) row["MergeID"] = copyOfItem(row["MergeID"], copy);
            for (const char* drops : {"DropItem", "DropItemPoint"}) {
                if (!row.contains(drops)) continue;
                for (json& drop : row[drops]) drop["Key"] = copyOfItem(drop["Key"], copy);
            }
            items.push_back(row);
        }
        for (json row : shippedTasks) {
            row["TaskID"] = fmt::format("copy{}_{}", copy, row["TaskID"].get<std::string>());
            row["UnlockRequirements"] = json::array({{{"Key", "1"}, {"Value", "never"}}});
            tasks.push_back(row);
        }
    }
    items.insert(items.end(), shippedItems.begin(), shippedItems.end());
    tasks.insert(tasks.end(), shippedTasks.begin(), shippedTasks.end());
    device.SetPackaged("tables/Item_Data.json", items.dump());
    device.SetPackaged("tables/Task_Data.json", tasks.dump());
}

std::size_t Rows() {
    const DataController& data = DataController::Instance();
    return data.ItemDataBases.size() + data.ListGameTasksData.size();
}

/// One measurement on the shipped tables and on tables 20 times as long, the second over the first. Each is taken in
/// several games of its own, by turns and each first as often, and the quickest of each kind compared: the load of a
/// shared machine, which shifts from second to second, and the cold start of the first game only ever add to a turn.
Figure WithLongTables(const std::string& what, double (*measure)(BoardGame& game)) {
    return {"game: " + what + ", on tables 20 times as long", 1.2, Unit::Times, [measure] {
                constexpr int kTurns = 8;
                std::vector<double> shipped, lengthened;
                std::size_t shippedRows = 0;
                const auto play = [&](bool longTables) {
                    BoardGame game;
                    if (longTables) LengthenTables(game);
                    (longTables ? lengthened : shipped).push_back(measure(game));
                    if (!longTables) shippedRows = Rows();
                    if (longTables && Rows() != 20 * shippedRows) {
                        throw std::runtime_error("The long tables were not loaded");
                    }
                };
                for (int turn = 0; turn < kTurns; ++turn) {
                    play(turn % 2 == 1);
                    play(turn % 2 == 0);
                }
                return std::ranges::min(lengthened) / std::ranges::min(shipped);
            }};
}

void OpenBusyBoard(BoardGame& game) {
    game.save.CurrentTasks = {"0_1_13", "0_1_14", "0_1_15"};
    game.FillBoard();
    game.Open();
    game.TapCell({6, 8});
    game.Wait(2);
}

const Figure kLongFrame = WithLongTables("a frame", [](BoardGame& game) {
    OpenBusyBoard(game);
    return DrawnGame(game).TypicalFrame();
});

const Figure kLongMerge = WithLongTables("the frame of a merge", [](BoardGame& game) {
    constexpr int kPairs = 5;
    const char* ids[kPairs] = {"3_1_4", "4_1_5", "5_1_3", "7_1_3", "9_1_1"};
    for (int index = 0; index < 2 * kPairs; ++index) game.Put(ids[index / 2], Point::FromArrayIndex(index));
    OpenBusyBoard(game);
    return TypicalMergeFrame(game, kPairs);
});

const Figure kLongTick = WithLongTables("a second of play", [](BoardGame& game) {
    OpenBusyBoard(game);
    return TypicalSecondsOf([&] { game.Run(1, 1.0F); }, 30);
});

}  // namespace
}  // namespace dwellmix::bench
