// The JSON keys of the tables' rows.
#include "foundation/records/deco_catalogue.h"
#include "foundation/records/game_task.h"
#include "foundation/records/player_tables.h"
#include "foundation/records/shop_tables.h"
#include "platform/json.h"

namespace dwellmix {

// The quoted text, not the member's name, ties a member to the JSON. A member can be renamed
// freely, but a changed text no longer matches rows written with the old key. A new member also
// needs a line here before this function carries it. The same holds for the other Fields functions
// below.
void KeyValueMaxLevel::Fields(JsonFields& field) {
    field("Key", Key);
    field("Value", Value);
    field("Source", Source);
}

void DoubleBubbleConfig::Fields(JsonFields& field) {
    field("UnlockTaskID", UnlockTaskID);
    field("NoneDropBubble", NoneDropBubble);
    field("BasePercent", BasePercent);
    field("PerLevel", PerLevel);
    field("Max", Max);
}

// Several keys differ only by "SubType", such as MaxStack and MaxStackSubType. Where two such
// members share a type, swapping them still compiles and puts each value in the wrong one.
void ItemDataBase::Fields(JsonFields& field) {
    field("ID", ID);
    field("ItemType", ItemType);
    field("ItemLevel", ItemLevel);
    field("ItemTypeID", ItemTypeID);
    field("Cost", Cost);
    field("MergeID", MergeID);
    field("IconID", IconID);
    field("SellPrice", SellPrice);
    field("SubType", SubType);
    field("SubTypeDrop", SubTypeDrop);
    field("SubTypeDropPoint", SubTypeDropPoint);
    field("MaxStackSubType", MaxStackSubType);
    field("DropPerStackSubType", DropPerStackSubType);
    field("SubTypeRecharge", SubTypeRecharge);
    field("DropItem", DropItem);
    field("DropItemPoint", DropItemPoint);
    field("NumberDropPerStack", NumberDropPerStack);
    field("MaxStack", MaxStack);
    field("StackRecharge", StackRecharge);
    field("SpeedUpCost", SpeedUpCost);
    field("DropItemLastID", DropItemLastID);
}

void InitItemIDs::Fields(JsonFields& field) {
    field("ItemIDRoots", ItemIDRoots);
    field("DropIDs", DropIDs);
}

// "FunitureID" is spelled differently from "Furniture" in DecoRoomData. The text has to stay equal
// to the key in the task rows, so it cannot be changed on one side alone.
void GameTask::Fields(JsonFields& field) {
    field("TaskID", TaskID);
    field("TaskType", TaskType);
    field("UnlockRequirements", UnlockRequirements);
    field("CompleteCondition", CompleteCondition);
    field("FunitureID", FunitureID);
    field("Rewards", Rewards);
    field("Bundle", Bundle);
    field("NewRoomID", NewRoomID);
    field("NewApartmentID", NewApartmentID);
    field("TaskUnlock", TaskUnlock);
}

void PlayerLevelData::Fields(JsonFields& field) {
    field("Level", Level);
    field("Exp", Exp);
    field("Rewards", Rewards);
}

// Case is part of a JSON key: the two version keys start in lower case, the other two in upper
// case.
void VersionApp::Fields(JsonFields& field) {
    field("androidVersion", androidVersion);
    field("iosVersion", iosVersion);
    field("FinalTask", FinalTask);
    field("CheatIDs", CheatIDs);
}

void AdsSetting::Fields(JsonFields& field) {
    field("adsName", adsName);
    field("adsQuota", adsQuota);
    field("adsCooldown", adsCooldown);
}

void AdsSettings::Fields(JsonFields& field) {
    field("adsSettings", adsSettings);
}

void AdsFullCondition::Fields(JsonFields& field) {
    field("Task_ID", Task_ID);
    field("ToMergeCount", ToMergeCount);
    field("ShopQuitCount", ShopQuitCount);
    field("RoomSwitchCount", RoomSwitchCount);
    field("DecorCount", DecorCount);
    field("TimeCheck", TimeCheck);
}

void PlayerClassifyData::Fields(JsonFields& field) {
    field("moneyThreshold", moneyThreshold);
    field("TaskThresholds", TaskThresholds);
    field("adsSettingsCollection", adsSettingsCollection);
    field("adsFullConditions", adsFullConditions);
}

void FurnitureItem::Fields(JsonFields& field) {
    field("ID", ID);
    field("UnlockCost", UnlockCost);
    field("UnlockCondition", UnlockCondition);
}

void DecoRoomData::Fields(JsonFields& field) {
    field("RoomID", RoomID);
    field("Furniture", Furniture);
    field("Gift1", Gift1);
    field("LinkDownloadAsset", LinkDownloadAsset);
}

// HouseID and ID are separate keys with separate members, so neither stands in for the other.
void HouseData::Fields(JsonFields& field) {
    field("HouseID", HouseID);
    field("ID", ID);
    field("Rooms", Rooms);
}

// Cost is a list with an entry for each currency, which GetCost searches by key. Ads is an enum,
// so a change to VideoSlot can change what the values in existing rows mean.
void ShopItemConfig::Fields(JsonFields& field) {
    field("ID", ID);
    field("Cost", Cost);
    field("Ads", Ads);
    field("Type_ID", Type_ID);
}

// Price is a float: 4.99 is held as the nearest float and does not compare equal to the double
// 4.99.
void Pack::Fields(JsonFields& field) {
    field("PackID", PackID);
    field("Price", Price);
    field("PackName", PackName);
    field("Items", Items);
}

// The list sits under a key of an outer object and is not a bare array: {"packs": [{"PackID":
// ...}]}. The keys inside each element are those of Pack::Fields.
void Packs::Fields(JsonFields& field) {
    field("packs", packs);
}

}  // namespace dwellmix
