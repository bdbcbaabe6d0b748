/*
 * Builds saves as if tasks had been played, writes and reads them through the game's own save
 * format, and starts a game on them. PreparedSave replays the packaged task table into a fresh
 * record without running the game. The starting functions write the save first and only then start
 * the game, which has to find it on loading.
 */
#include "tests/support/prepared_save.h"

#include <stdexcept>

#include "foundation/records/deco_catalogue.h"
#include "foundation/records/game_task.h"
#include "foundation/startup/managers.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/save_file.h"
#include "foundation/store/stored_progress.h"
#include "foundation/store/table_source.h"
#include "platform/files.h"
#include "platform/scene/instantiate.h"
#include "platform/settings.h"
#include "progression/hud/ui_controller.h"

namespace dwellmix {
namespace {

void Finish(GameData& save, const GameTask& task) {
    save.DoneTasks.push_back(task.TaskID);
    // The level never falls, even if a later task asks for a lower one.
    save.Level = std::max(save.Level, task.MinimumLevel());

    const auto furniture = FurnitureId::Parse(task.FunitureID);
    // A task that opens a room names it directly, or by its apartment when NewRoomID is empty. Any
    // other task belongs to the room of its furniture.
    const RoomId room = task.OpensRoom() ? RoomId::Parse(task.NewRoomID.empty() ? task.NewApartmentID : task.NewRoomID)
                                         : furniture.room;
    AddOnce(save.ListUnlockRoom, room.Text());
    AddOnce(save.ListUnlockApartment, HouseIdText(room.house));
    // Such a task unlocks, but places no furniture.
    if (task.OpensRoom()) return;

    static const auto catalogue = TableSource::Packaged("DecorateConfig").ReadRows<HouseData>();
    const HouseData* house = FindBy(catalogue, &HouseData::ID, room.house);
    auto& record = save.GetInGameDecoHouse(room.house, house).GetInGameDecoRoom(room.room, house);
    // The stored status is one less than the style in the ID: style 1 is kept as 0.
    record.SetFurnitureStatus(furniture.slot, furniture.style - 1);
}

}  // namespace

GameData PreparedSave(std::string_view lastDoneTask) {
    GameData save;
    save.Tutorials = {"0001", "0003",   "0004", "0005", "0006", "0006_1", "0006_2",   "0006_3",
                      "0007", "0007_1", "0008", "0009", "0010", "0011",   "0012",     "0013",
                      "0014", "0015",   "0016", "0020", "0022", "0101",   "Event1_01"};
    if (lastDoneTask.empty()) return save;
    // The named task is itself finished before the return. An unknown name runs through the whole
    // table and ends in the throw below.
    for (const GameTask& task : TableSource::Packaged("Task_Data").ReadRows<GameTask>()) {
        Finish(save, task);
        if (task.TaskID == lastDoneTask) return save;
    }
    throw std::invalid_argument("There is no task " + std::string(lastDoneTask));
}

// The cell is not checked here, so the caller must pick a free one.
ItemRecord Put(BoardSave& save, std::string id, Point cell, ITEM_STATUS status) {
    return save.IIDOnBoard.emplace_back(NewItem(std::move(id), cell, status));
}

void WriteSave(const GameData& save) {
    const auto bytes = EncodeSave(save, platform::Settings().String("saveKey"));
    const auto written = WriteFile(platform::Files().DataPath(kSaveFileName), bytes);
    if (!written) throw std::runtime_error(written.Error());
}

GameData ReadSave() {
    const auto bytes = ReadFile(platform::Files().DataPath(kSaveFileName));
    // A failed read is turned into a failed save, so the one check below reports both kinds of
    // error. The key must be the one WriteSave used.
    auto save = bytes ? DecodeSave(*bytes, platform::Settings().String("saveKey")) : Failure{bytes.Error()};
    if (!save) throw std::runtime_error(save.Error());
    return std::move(*save);
}

void StartAtHome(HeadlessGame& game, const GameData& save) {
    WriteSave(save);
    game.Start();
    EnterHome(game);
}

void EnterHome(HeadlessGame& game) {
    if (!IsLoggedIn()) {
        game.WaitForScene(SceneName::Login);
        game.Tap("LoginScreen/Play");
    }
    game.WaitForScene(SceneName::GamePlay);
    // Has to wait for the scene, since it needs the UIController in place.
    UIController::instance->IsShowStarterPack = true;
}

void StartManagersOnly(HeadlessGame& game, const GameData& save) {
    WriteSave(save);
    game.StartEmpty();
    Scenes& scenes = game.GetStage().Scenes();
    // Registered before the managers are created, because the wait below expects the game to
    // arrive at Login. Here that scene is built by AddSceneServices alone.
    scenes.Register(SceneName::Login, AddSceneServices);
    Instantiate(AddFoundationManagers, scenes.Lasting());
    game.WaitForScene(SceneName::Login);
}

}  // namespace dwellmix
