// The JSON keys of the save, in the order in which they are written. Saves in players' hands depend on them.
#include <cstddef>
#include <type_traits>

#include "foundation/records/game_data.h"
#include "platform/json.h"

namespace dwellmix {
namespace {

/// A list that the format has only from its first use on: until then it is written as null.
template <class Field, class Element>
void NullUntilUsed(Field& field, std::string_view key, std::vector<Element>& list) {
    // The null is for writing only. A read takes the ordinary path, although the list may well be
    // empty before it is filled.
    list.empty() && field.IsWriting() ? field.Computed(key, RawJson{}) : field(key, list);
}

}  // namespace

// Here rather than with the tables' rows, so that an item's walks take its pairs in line.
template <class Field>
void KeyValue::Fields(Field& field) {
    // Both stay texts in the save, even where they hold numbers; the getters parse them on use.
    field("Key", Key);
    field("Value", Value);
}
DWELLMIX_WALKS_FIELDS(KeyValue);

template <class Field>
void Point::Fields(Field& field) {
    // Row and column are kept apart instead of as one array index, so saved cells do not depend on
    // the number of columns.
    field("X", X);
    field("Y", Y);
}
DWELLMIX_WALKS_FIELDS(Point);

template <class Field>
void IngameItemData::Fields(Field& field) {
    // An image and the JSON are two separate lists of the same fields. A new field has to be added
    // to both, or one of them will miss it.
    if (field.TakesImage()) {
        // The numbers as one run, then what the heap holds. An image is the game's own, so its order is free.
        static_assert(std::has_unique_object_representations_v<dwellmix::Point>);
        constexpr std::size_t kNumbersAt = offsetof(IngameItemData, DropItemTimeStamp);
        constexpr std::size_t kNumbersEnd = offsetof(IngameItemData, UnlockStart) + sizeof(UnlockStart);
        // The six ints are four counts and two enums, whose underlying type is int. A member added
        // inside the run breaks the build here until the sum includes it.
        static_assert(kNumbersEnd - kNumbersAt == 4 * sizeof(double) + 6 * sizeof(int), "the run has no padding");
        // Takes everything from DropItemTimeStamp to the end of UnlockStart in one go: 32 + 24 =
        // 56 bytes where a double has 8 and an int 4. This holds only while the members keep their
        // order in the struct.
        field.Bytes(&DropItemTimeStamp, kNumbersEnd - kNumbersAt);
        // The flag tells an item without a cell from one at row 0, column 0, and keeps the next
        // line from reaching into an empty optional.
        const char hasPoint = Point.has_value();
        field.Bytes(&hasPoint, 1);
        // The raw bytes will do because Point has no padding, as asserted above: equal cells give
        // equal bytes.
        if (hasPoint) field.Bytes(&*Point, sizeof(dwellmix::Point));
        field("ID", ID);
        field("InstanceID", InstanceID);
        // Lists go in as they are, even when empty; the null that stands for an unused list
        // belongs to the JSON alone.
        field("DropItemPoint", DropItemPoint);
        field("SubTypeDropPoint", SubTypeDropPoint);
        field("Type8SlotIDs", Type8SlotIDs);
        // Without this return, an image would take the fields a second time through the JSON's
        // list.
        return;
    }
    field("ID", ID);
    field("Point", Point);
    field("InstanceID", InstanceID);
    field("ITEM_STATUS", ITEM_STATUS);
    // The counters are empty until the first drop is chosen, when they are copied from the item's
    // table row.
    NullUntilUsed(field, "DropItemPoint", DropItemPoint);
    field("Stack", Stack);
    field("CurrentItemCandrop", CurrentItemCandrop);
    field("DropItemTimeStamp", DropItemTimeStamp);
    NullUntilUsed(field, "SubTypeDropPoint", SubTypeDropPoint);
    field("StackSubType", StackSubType);
    field("SubTypeDropTimeStamp", SubTypeDropTimeStamp);
    field("CurrentSubTypeItemCandrop", CurrentSubTypeItemCandrop);
    field("BubbleTimeStamp", BubbleTimeStamp);
    field("InInventoryTimeStamp", InInventoryTimeStamp);
    field("UnlockStart", UnlockStart);
    NullUntilUsed(field, "Type8SlotIDs", Type8SlotIDs);
}
DWELLMIX_WALKS_FIELDS(IngameItemData);

// A late game holds a house's furniture by the hundred, all of which every write writes again.
template <class Field>
void FurnitureData::Fields(Field& field) {
    field("ID", ID);
    field("Status", Status);
    field("UnlockItem", UnlockItem);
}
DWELLMIX_WALKS_FIELDS(FurnitureData);

template <class Field>
void InGameDecoRoom::Fields(Field& field) {
    field("ID", ID);
    field("Furniture", Furniture);
    field("IsRecieveGift1", IsRecieveGift1);
    field("IsRecieveGift2", IsRecieveGift2);
    field("RoomID", RoomID);
    // Worked out at each walk and passed as a bare result, with no member behind it that a read
    // could fill. The same goes for the count below.
    field.Computed("IsFinish", IsFinish());
    field.Computed("NumberFurnitureUnlock", NumberFurnitureUnlock());
}
DWELLMIX_WALKS_FIELDS(InGameDecoRoom);

template <class Field>
void InGameDecoHouse::Fields(Field& field) {
    field("ID", ID);
    field("HouseID", HouseID);
    field("Rooms", Rooms);
    // The house's own result, separate from the one that each of its rooms writes.
    field.Computed("IsFinish", IsFinish());
}
DWELLMIX_WALKS_FIELDS(InGameDecoHouse);

// Not a template, unlike the walks above: it is compiled once and accepts a JsonFields only.
void ShopItemData::Fields(JsonFields& field) {
    field("ID", ID);
    field("Slot", Slot);
    field("Cost", Cost);
    field("Ads", Ads);
    field("Type_ID", Type_ID);
    field("Current", Current);
}

void IAPData::Fields(JsonFields& field) {
    field("BuyedStarterPack", BuyedStarterPack);
    field("StarterPackTimeStamp", StarterPackTimeStamp);
    field("RefreshTimeStamp", RefreshTimeStamp);
    field("BuyedSaleOfTheDayPack", BuyedSaleOfTheDayPack);
    field("ClaimPiggyTimeStamp", ClaimPiggyTimeStamp);
    field("SaleOfTheDayPack", SaleOfTheDayPack);
    field("BuyedDailyOfferPack", BuyedDailyOfferPack);
    field("ShopItemDatas", ShopItemDatas);
    field("ShopTabItem_Slot0AdsTimeStamp", ShopTabItem_Slot0AdsTimeStamp);
    field("ShopTabItem_Slot1AdsTimeStamp", ShopTabItem_Slot1AdsTimeStamp);
    field("ShopCoinAdsTimeStamp", ShopCoinAdsTimeStamp);
    field("ShopItemRefreshTimeStamp", ShopItemRefreshTimeStamp);
    field("ShopGemAdsTimeStamp", ShopGemAdsTimeStamp);
    // Stays null until the first purchase of a box gives the list its counts.
    NullUntilUsed(field, "ShopBoxBuyTime", ShopBoxBuyTime);
    field("BuyEnergyByGem", BuyEnergyByGem);
}

// Shared by the main game and the event, which both call it in the middle of their own walk. The
// keys therefore lie flat among theirs, not under a key of their own. A change here changes both
// formats, and a new key must not repeat one that either of them already has.
template <class Field>
void BoardSave::Fields(Field& field) {
    field("IIDOnBoard", IIDOnBoard);
    field("IIDInInventory", IIDInInventory);
    field("ListInitItemIDs", ListInitItemIDs);
    field("ListItemInQueue", ListItemInQueue);
    field("CurrentTasks", CurrentTasks);
    field("DoneTasks", DoneTasks);
    field("CheckFADoneTasks", CheckFADoneTasks);
}
DWELLMIX_WALKS_FIELDS(BoardSave);

void BattlePassClaimedData::Fields(JsonFields& field) {
    field("BPLevel", BPLevel);
    field("IsClaimedVIP", IsClaimedVIP);
    field("IsClaimedFree", IsClaimedFree);
}

void BattlePassData::Fields(JsonFields& field) {
    field("BPLevel", BPLevel);
    field("BPEXP", BPEXP);
    field("ClaimedDatas", ClaimedDatas);
}

void ItemRandomConditionTask::Fields(JsonFields& field) {
    field("TaskID", TaskID);
    field("CompleteCondition", CompleteCondition);
}

template <class Field>
void GameDataEvent::Fields(Field& field) {
    field("EventStatus", EventStatus);
    field("EventID", EventID);
    field("EventTimeStartStamp", EventTimeStartStamp);
    // The qualified name selects the base's walk; a plain call to Fields would find this method
    // again and recurse without end.
    BoardSave::Fields(field);
    field("TasksRandomCondition", TasksRandomCondition);
    field("EXP", EXP);
    field("Level", Level);
    field("IAPShopSlot", IAPShopSlot);
    field("BattlePassData", BattlePassData);
}
DWELLMIX_WALKS_FIELDS(GameDataEvent);

template <class Field>
void GameData::Fields(Field& field) {
    field("CurrentSelectedHouse", CurrentSelectedHouse);
    field("CurrentSelectedRoom", CurrentSelectedRoom);
    // Places the board's keys after the selected house and room and before the rest, so moving
    // this call changes the order of the written save.
    BoardSave::Fields(field);
    field("CurrentUnlockItemLevel", CurrentUnlockItemLevel);
    field("GameDecoHouses", GameDecoHouses);
    field("Tutorials", Tutorials);
    field("Energy", Energy);
    field("EnergyTimeStamp", EnergyTimeStamp);
    field("EXP", EXP);
    field("Level", Level);
    field("InventorySlot", InventorySlot);
    field("Gold", Gold);
    field("Gem", Gem);
    field("SaveTime", SaveTime);
    field("userID", userID);
    field("CurrentUnlockChest", CurrentUnlockChest);
    field("PlayerTier", PlayerTier);
    field("PreDownLoadBundleQueue", PreDownLoadBundleQueue);
    // Unlike the board's fields, the shop's state gets a key of its own, so its names cannot clash
    // with those of the game.
    field("IAPData", IAPData);
    field("AdsSpeedUpTimeStamp", AdsSpeedUpTimeStamp);
    field("ListUnlockRoom", ListUnlockRoom);
    field("ListUnlockApartment", ListUnlockApartment);
    field("user_iap_value", user_iap_value);
    field("TutCanDropItem", TutCanDropItem);
    field("hasClaimLoginReward", hasClaimLoginReward);
    field("canShowRemoveAds", canShowRemoveAds);
    field("hasClaimFreeEnergy", hasClaimFreeEnergy);
    field("CanDropBubble", CanDropBubble);
    field("CurrentGameEvent", CurrentGameEvent);
    field("CurrentGameSeasonEvent", CurrentGameSeasonEvent);
    field("EventRecieveRewardTimeStamp", EventRecieveRewardTimeStamp);
    field("RoomGiftOwed", RoomGiftOwed);
    field("RewardsOwed", RewardsOwed);
}
DWELLMIX_WALKS_FIELDS(GameData);

}  // namespace dwellmix
