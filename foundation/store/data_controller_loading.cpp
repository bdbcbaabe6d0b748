// The data controller's tables, the save file and the new game.
#include <utility>

#include "foundation/assets/haulcraft.h"
#include "foundation/clock/global_timer.h"
#include "foundation/ports.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/player_classify_controller.h"
#include "foundation/store/save_file.h"
#include "foundation/store/stored_progress.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/scene/stage.h"
#include "platform/settings.h"

namespace dwellmix {
namespace {

using Gateway = FirebaseServiceController;

constexpr const char* kDefaultInventory[] = {"20_4_2", "36_4_2"};

std::string SavePath() {
    return platform::Files().DataPath(kSaveFileName);
}

std::string SaveKey() {
    return platform::Settings().String("saveKey");
}

void Settle(BoardSave* save) {
    if (!save) return;
    if (const int moved = SettleBoard(save->IIDOnBoard, save->ListItemInQueue)) {
        LogWarning("Moved {} items that had no cell of their own", moved);
    }
}

/// Across every list of items in the save, the events' too, since the unlocking chest is known by its id on any board.
void RenewRepeatedIds(GameData& save) {
    std::vector<ItemRecords*> lists;
    for (BoardSave* board : {static_cast<BoardSave*>(&save), static_cast<BoardSave*>(save.CurrentGameEvent.get()),
                             static_cast<BoardSave*>(save.CurrentGameSeasonEvent.get())}) {
        if (board) lists.insert(lists.end(), {&board->IIDOnBoard, &board->IIDInInventory, &board->ListItemInQueue});
    }
    if (const int renewed = RenewRepeatedInstanceIDs(lists, save.CurrentUnlockChest)) {
        LogWarning("Gave a fresh id to {} items whose id another item of the save already had", renewed);
    }
}

}  // namespace

void DataController::LoadData() {
    ListPrepareDownloadBundle.clear();
    LogInfo("LoadData");
    PrepareGameData();
    LoadLocalData();
    gameData_->IAPData.SetUpIAPData(GetShopSupply(), GameClock());
    // The morning reminder depends on whether today's piggy bank is taken, so it waits for the day's shop.
    Reminders().SetUpNotification();
    // What loading settled, regenerated or reset for the day goes to the file as well, still with the time of the last
    // save of play, which is what a login compares.
    if (DiffersFromFile()) WriteSaveFile();
    SaveLoaded.Emit();

    if (IsLoggedIn()) {
        QueueRoomsOfCurrentTasks();
        SceneController::Instance().LoadScene(SceneName::GamePlay, false);
    } else {
        SceneController::LoadSceneLogIn();
    }
    GlobalTimer::Instance().ClearTimers();
}

void DataController::PrepareGameData() {
    if (IsPrepareData) return;
    LoadVersiondata();
    ListInfoMaxLevel = Gateway::GetInfoMaxLevel().ReadRows<KeyValueMaxLevel>();
    ItemDataBases = Gateway::GetItemData().ReadRows<ItemDataBase>();
    ListGameTasksData = Gateway::GetTaskData().ReadRows<GameTask>();
    BuySlotInventory = TableSource::Packaged("Buy_Slot").ReadRows<int>();
    PlayerLevelDatas = Gateway::GetLevelData().ReadRows<PlayerLevelData>();
    DoubleBubbleConfig = Gateway::GetDoubleBubbleConfig().Read<dwellmix::DoubleBubbleConfig>();
    ShopItemConfigs = Gateway::GetShopItemConfig().ReadRows<ShopItemConfig>();
    PacksIAPData = Gateway::GetIAPPacksData().Read<Packs>();
    PlayerClassifyController::Instance().LoadData();
    LogInfo("PrepareGameData");
    IsPrepareData = true;
}

void DataController::LoadVersiondata() {
    version = Gateway::GetVersionApp().Read<VersionApp>();
}

void DataController::QueueRoomsOfCurrentTasks() {
    for (const GameTask* task : ListGameCurrentTasks) {
        const auto room = RoomId::Parse(task->FunitureID);
        if (task->OpensRoom() || room == kBuiltInRoom) continue;
        const auto bundle = room.BundleName();
        if (!Haulcraft::HasPredownload(bundle) && AddOnce(ListPrepareDownloadBundle, bundle)) {
            LogInfo("add bundleName: {}", bundle);
        }
    }
}

void DataController::LoadLocalData() {
    if (ReadSaveFile()) {
        ResumeSave();
    } else {
        ResetData();
    }
    LogInfo("LoadLocalData");
    Ads().InitAds();
}

bool DataController::ReadSaveFile() {
    const auto path = SavePath();
    if (!FileExists(path)) return false;

    auto bytes = ReadFile(path);
    auto save = bytes ? DecodeSave(std::move(*bytes), SaveKey()) : Failure{bytes.Error()};
    if (save) {
        gameData_ = std::make_shared<GameData>(std::move(*save));
        RememberWritten();
        return true;
    }
    LogError("The save cannot be read: {}", save.Error());
    saveIsUnreadable_ = true;
    return false;
}

bool DataController::SetUnreadableSaveAside() {
    if (saveIsUnreadable_ && FileExists(SavePath())) {
        const auto kept = SetAside(SavePath());
        if (!kept) {
            LogError("The game cannot be saved: {}", kept.Error());
            return false;
        }
        LogInfo("The unreadable save is kept as {}", *kept);
    }
    saveIsUnreadable_ = false;
    return true;
}

void DataController::ResumeSave() {
    RenewRepeatedIds(*gameData_);
    Settle(gameData_.get());
    Settle(gameData_->CurrentGameEvent.get());
    Settle(gameData_->CurrentGameSeasonEvent.get());

    if (Energy() < GameData::MAX_ENERGY && GameClock() < gameData_->EnergyTimeStamp) {
        Gateway::FALogEvent("user_using_cheat_time");
    }
    gameData_->RegenerateEnergy(GameClock());
    ReSetListGameCurrentTasks();
    ReCheckGameTask();
}

void DataController::ResetData() {
    gameData_ = std::make_shared<GameData>();
    gameData_->IIDOnBoard = Gateway::GetFirstBoardData().Read<ItemRecords>();
    Settle(gameData_.get());
    for (const GameTask& task : ListGameTasksData) {
        if (task.IsStartingTask()) AddGameDataCurrentTask(task.TaskID);
    }
    gameData_->ListInitItemIDs = Gateway::GetFirstDropsData().ReadRows<InitItemIDs>();
    ReSetListGameCurrentTasks();
    AddDefaultItemInInventory();
    gameData_->IAPData.SetUpIAPData(GetShopSupply(), GameClock());
    // Loading writes it before it ends, as it writes whatever else it changed.
    gameData_->SaveTime = GameClock();
    MarkChanged();
}

void DataController::AddDefaultItemInInventory() {
    for (const char* id : kDefaultInventory) AddItemInventory(NewItem(id));
}

void DataController::SaveData(bool postData) {
    // Until the first load, the record in memory is a blank that must not replace the player's file.
    if (!IsPrepareData) return;
    const std::string_view json = WriteStampedSave();
    // While a login compares the saves, the cloud copy is its to decide.
    if (postData && !(GlobalTimer::Exists() && GlobalTimer::Instance().IgnoreSaveData)) CloudSave().PostData(json);
}

void DataController::SaveData(GameData record) {
    gameData_ = std::make_shared<GameData>(std::move(record));
    WriteSaveFile();
}

void DataController::SaveAtFrameEnd() {
    if (const int presses = Stage::Current().Pointer().HeardPresses(); presses != pressesSeen_) {
        pressesSeen_ = presses;
        MarkChanged();
    }
    // A frame that changed nothing after all keeps the time of the last save, which is what a login compares.
    if (std::exchange(changed_, false) && IsPrepareData && DiffersFromFile()) WriteStampedSave();
    // The stores that follow the save wait for it: a price of theirs must not reach the disk before its gain.
    if (!saveBehind_) FrameSaved.Emit();
}

void DataController::RememberWritten() {
    written_.Write(*gameData_);
    hasWritten_ = true;
}

bool DataController::DiffersFromFile() {
    return !hasWritten_ || !MatchesImage(*gameData_, written_.Image());
}

std::string_view DataController::WriteStampedSave() {
    gameData_->SaveTime = GameClock();
    return WriteSaveFile();
}

std::string_view DataController::WriteSaveFile() {
    // A write that fails is tried again with the next change, not at every frame.
    changed_ = false;
    RememberWritten();
    saveBehind_ = true;
    const std::string_view json = written_.Json();
    if (!SetUnreadableSaveAside()) return json;
    if (const auto written = WriteSaveJsonFile(SavePath(), json, SaveKey()); !written) {
        LogError("The game cannot be saved: {}", written.Error());
        return json;
    }
    saveBehind_ = false;
    SaveWritten.Emit();
    return json;
}

}  // namespace dwellmix
