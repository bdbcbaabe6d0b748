// What the player has done to each house: the style that every piece of furniture shows, and those unlocked.
// Records are made on first use and never removed; the lists are deques so that references to them stay good.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace dwellmix {

struct HouseData;

/// The values of `FurnitureData::Status` that are not a style index from 0 to 3.
inline constexpr int kFurnitureNotPlaced = -1;
inline constexpr int kExtraStyle = 9999;

struct FurnitureData {
    std::string ID;
    /// The style shown.
    int Status = kFurnitureNotPlaced;
    /// Styles in the order of their unlocking. One that is unlocked twice counts twice.
    std::vector<int> UnlockItem;

    void UnlockStyle(int style) { UnlockItem.push_back(style); }
    bool IsUnlockStyle(int style) const;
    bool IsFinish() const;
    template <class Field>
    void Fields(Field& field);
};

struct InGameDecoRoom {
    int ID = 0;
    std::deque<FurnitureData> Furniture;
    bool IsRecieveGift1 = false;
    bool IsRecieveGift2 = false;
    std::string RoomID;

    FurnitureData& GetFurniture(std::string_view id);
    int GetFurnitureStatus(std::string_view id) { return GetFurniture(id).Status; }
    /// Shows a style and counts it as unlocked. `DataController::SetFurnitureStatus` also saves.
    void SetFurnitureStatus(std::string_view id, int state);
    bool IsFinish() const;
    int NumberFurnitureUnlock() const;
    template <class Field>
    void Fields(Field& field);
};

struct InGameDecoHouse {
    int ID = 0;
    std::string HouseID;
    std::deque<InGameDecoRoom> Rooms;

    /// A new record gets the furniture that the catalogue lists for the room; none without a catalogue.
    InGameDecoRoom& GetInGameDecoRoom(int room, const HouseData* catalogue);
    bool IsFinish() const;
    template <class Field>
    void Fields(Field& field);
};

}  // namespace dwellmix
