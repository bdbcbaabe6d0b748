/*
 * Finds or creates the records of rooms and furniture, and judges from them what is finished. A
 * lookup that matches nothing appends a default record, so even `GetFurnitureStatus` can change
 * the save. Completion is worked out from the unlock lists at each call, not stored.
 */
#include "foundation/records/deco_state.h"

#include "foundation/records/deco_catalogue.h"

namespace dwellmix {
namespace {

constexpr std::size_t kUnlocksToFinish = 3;

}  // namespace

bool FurnitureData::IsUnlockStyle(int style) const {
    return Contains(UnlockItem, style);
}

bool FurnitureData::IsFinish() const {
    // Counts entries, not distinct styles: {1, 1, 2} is enough.
    return UnlockItem.size() >= kUnlocksToFinish;
}

FurnitureData& InGameDecoRoom::GetFurniture(std::string_view id) {
    if (auto* known = FindBy(Furniture, &FurnitureData::ID, id)) return *known;
    return Furniture.emplace_back(FurnitureData{.ID = std::string(id)});
}

void InGameDecoRoom::SetFurnitureStatus(std::string_view id, int state) {
    auto& furniture = GetFurniture(id);
    furniture.Status = state;
    AddOnce(furniture.UnlockItem, state);
}

bool InGameDecoRoom::IsFinish() const {
    // True for a room without furniture records, whereas a house without rooms is not finished.
    return std::ranges::all_of(Furniture, &FurnitureData::IsFinish);
}

int InGameDecoRoom::NumberFurnitureUnlock() const {
    return int(std::ranges::count_if(Furniture, &FurnitureData::IsFinish));
}

InGameDecoRoom& InGameDecoHouse::GetInGameDecoRoom(int room, const HouseData* catalogue) {
    if (auto* known = FindBy(Rooms, &InGameDecoRoom::ID, room)) return *known;
    auto& record = Rooms.emplace_back(InGameDecoRoom{.ID = room, .RoomID = RoomId{ID, room}.Text()});
    if (const auto* listed = catalogue ? catalogue->GetDecoRoomData(room) : nullptr) {
        // Only a new record is filled from the catalogue; a piece listed later enters through
        // `GetFurniture`.
        for (const auto& furniture : listed->Furniture) record.Furniture.push_back({.ID = furniture.ID});
    }
    return record;
}

bool InGameDecoHouse::IsFinish() const {
    return !Rooms.empty() && std::ranges::all_of(Rooms, &InGameDecoRoom::IsFinish);
}

}  // namespace dwellmix
