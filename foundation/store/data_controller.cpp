/*
 * Changes the save in memory and answers questions about it from the tables. Changes to the record
 * end in MarkChanged, directly or through Change, and the file is written later, at the end of the
 * frame. Some operations then also tell the HUD or a board to catch up.
 */
#include "foundation/store/data_controller.h"

#include "foundation/clock/global_timer.h"
#include "foundation/ports.h"
#include "foundation/toolkit/saturate.h"
#include "platform/device.h"
#include "platform/random.h"

namespace dwellmix {

void DataController::SetEnergy(int value) {
    // Must come before Change, as it compares with the old energy. Spending again below the
    // maximum keeps the stamp, so a period already running does not start over.
    if (value < GameData::MAX_ENERGY && Energy() == GameData::MAX_ENERGY) gameData_->EnergyTimeStamp = GameClock();
    Change(gameData_->Energy, value);
}

void DataController::AddEnergy(int value, bool updateUI) {
    SetEnergy(SaturatingAdd(Energy(), value));
    if (updateUI) Hud().SetTextEnergy();
}

void DataController::AddGold(int value, bool updateUI) {
    SetGold(SaturatingAdd(Gold(), value));
    if (updateUI) Hud().SetTextGold();
}

void DataController::AddGem(int value, bool updateUI) {
    SetGem(SaturatingAdd(Gem(), value));
    if (updateUI) Hud().SetTextGem();
}

void DataController::AddEXP(int value, bool updateUI) {
    // With 30 points, adding -50 gives 0.
    SetEXP(std::max(0, SaturatingAdd(EXP(), value)));
    if (updateUI) Hud().UpdateEXP(true);
}

const PlayerLevelData* DataController::GetLevelToPass() const {
    // The next level must have a row too. In a table that ends at level 50, level 49 gives row 49
    // and level 50 gives null.
    return GetPlayerLevelData(SaturatingAdd(Level(), 1)) ? GetPlayerLevelData(Level()) : nullptr;
}

bool DataController::CanLevelUp() const {
    const auto* row = GetLevelToPass();
    return row && EXP() >= row->Exp;
}

bool DataController::CheckVersion() const {
    return IsUpToDate(platform::Device().appVersion, version.androidVersion);
}

bool DataController::CheckCheat() const {
    return Contains(version.CheatIDs, platform::Device().uniqueId);
}

ShopSupply DataController::GetShopSupply() const {
    return {ShopItemConfigs, Ads().GetRemainQuota(AdPlacement::ShopItem),
            Ads().GetRemainQuota(AdPlacement::ShopItemSlot2), platform::Random()};
}

// Does not check for a free slot; CanPutItemInInventory answers that beforehand.
void DataController::AddItemInventory(ItemRecord record) {
    gameData_->IIDInInventory.push_back(std::move(record));
    // Stable, so a new item lands behind those of the same chain and level.
    std::ranges::stable_sort(gameData_->IIDInInventory, {}, [](const ItemRecord& item) {
        const auto id = ItemId::Parse(item->ID);
        return std::pair(id.chain, id.level);
    });
    MarkChanged();
}

void DataController::AddItemInQueue(ItemRecord record, bool autoInit) {
    gameData_->ListItemInQueue.push_back(std::move(record));
    MarkChanged();
    if (autoInit) MainBoard().InitInQueueItem();
}

// The record comes by value, so the caller may pass an entry of the very list that is being erased
// from.
void DataController::RemoveItemInQueue(ItemRecord record) {
    std::erase(gameData_->ListItemInQueue, record);
    MarkChanged();
    MainBoard().InitInQueueItem();
}

void DataController::CheckCanDropBubble() {
    // Keeps the answer as of this call, so it has to run again once the task is done.
    CanDropBubble = IsDoneTask(DoubleBubbleConfig.UnlockTaskID);
}

void DataController::SetCurrentUnlockChest(std::string instanceID) {
    gameData_->CurrentUnlockChest = std::move(instanceID);
    MarkChanged();
    // Reads the stored id, because the parameter has been moved from. Other chests may open only
    // while it is empty.
    BoardInPlay().EnableAllChestCanOpen(gameData_->CurrentUnlockChest.empty());
}

void DataController::CheckCurrentUnlockChest(std::string_view instanceID) {
    if (instanceID == gameData_->CurrentUnlockChest) SetCurrentUnlockChest("");
}

InGameDecoHouse& DataController::GetInGameDecoHouse(int id) {
    // A known house returns here without marking the save, so plain lookups cause no change.
    if (auto* known = FindBy(gameData_->GameDecoHouses, &InGameDecoHouse::ID, id)) return *known;
    MarkChanged();
    return gameData_->GetInGameDecoHouse(id, Catalogue.GetHouseDataDefault(id));
}

InGameDecoRoom& DataController::GetInGameDecoRoom(std::string_view roomID) {
    const auto id = RoomId::Parse(roomID);
    InGameDecoHouse& house = GetInGameDecoHouse(id.house);
    const auto rooms = house.Rooms.size();
    InGameDecoRoom& room = house.GetInGameDecoRoom(id.room, Catalogue.GetHouseDataDefault(id.house));
    // The house's lookup does not say whether it made the room, so the count tells: 2 rooms before
    // and 3 after means a new record to save.
    if (house.Rooms.size() != rooms) MarkChanged();
    return room;
}

void DataController::SetFurnitureStatus(InGameDecoRoom& room, std::string_view furnitureID, int state) {
    room.SetFurnitureStatus(furnitureID, state);
    MarkChanged();
}

void DataController::AddDoneTutorial(std::string_view id) {
    // A step that is already listed is not added again and leaves the save unmarked.
    if (AddOnce(gameData_->Tutorials, id)) MarkChanged();
}

}  // namespace dwellmix
