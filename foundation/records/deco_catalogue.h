// The houses, rooms and furniture that exist: the rows of "DecorateConfig".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/ids.h"
#include "foundation/records/key_value.h"
#include "foundation/toolkit/lists.h"

namespace dwellmix {

struct FurnitureItem {
    std::string ID;
    /// `Key` "0" for coins, "1" for gems. Shown on the locked slot, never charged.
    KeyValue UnlockCost;
    /// Another furniture of the room, or "None".
    std::string UnlockCondition;

    void Fields(JsonFields& field);
};

struct DecoRoomData {
    std::string RoomID;
    std::vector<FurnitureItem> Furniture;
    /// The gift for completing the room.
    KeyValues Gift1;
    /// The bundle's path in the cloud storage.
    std::string LinkDownloadAsset;

    std::string HouseID() const { return std::to_string(RoomId::Parse(RoomID).house); }
    int ID() const { return RoomId::Parse(RoomID).room; }
    int TotalFurniture() const { return int(Furniture.size()); }
    bool NeedsDownload() const { return !LinkDownloadAsset.empty() && LinkDownloadAsset != "None"; }
    const FurnitureItem* GetFurnitureItem(std::string_view id) const {
        return FindBy(Furniture, &FurnitureItem::ID, id);
    }
    void Fields(JsonFields& field);
};

struct HouseData {
    std::string HouseID;
    int ID = 0;
    std::vector<DecoRoomData> Rooms;

    const DecoRoomData* GetDecoRoomData(int room) const {
        const auto found = std::ranges::find(Rooms, room, &DecoRoomData::ID);
        return found == Rooms.end() ? nullptr : &*found;
    }
    const DecoRoomData* GetDecoRoomData(std::string_view roomID) const {
        return FindBy(Rooms, &DecoRoomData::RoomID, roomID);
    }
    void Fields(JsonFields& field);
};

}  // namespace dwellmix
