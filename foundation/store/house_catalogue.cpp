/*
 * Looks houses and rooms up in the remote decoration table, read on first use, and changes over to
 * the packaged table when a house id is missing. From then until the next `Load`, `Houses` and the
 * lookups built on it use the replacement.
 */
#include "foundation/store/house_catalogue.h"

#include "foundation/startup/firebase_service_controller.h"

namespace dwellmix {

void HouseCatalogue::Load() {
    configured_ = FirebaseServiceController::GetDecorateConfig().ReadRows<HouseData>();
    packaged_.reset();
}

const std::vector<HouseData>& HouseCatalogue::Houses() {
    if (!configured_) Load();
    return packaged_ ? *packaged_ : *configured_;
}

const HouseData* HouseCatalogue::GetHouseDataDefault(int id) {
    // Once the change has been made, a further miss goes straight to null without another read.
    if (!FindBy(Houses(), &HouseData::ID, id) && !packaged_) {
        const auto name = FirebaseServiceController::GetDecorateConfig().packagedName;
        packaged_ = TableSource::Packaged(name).ReadRows<HouseData>();
        // A packaged copy that is missing or cannot be read replaces nothing.
        if (packaged_->empty()) packaged_ = configured_;
    }
    return FindBy(Houses(), &HouseData::ID, id);
}

// A missing room does not bring in the packaged table; only a missing house does.
const DecoRoomData* HouseCatalogue::GetDecoRoomData(std::string_view roomID) {
    for (const auto& house : Houses()) {
        if (const auto* room = house.GetDecoRoomData(roomID)) return room;
    }
    return nullptr;
}

}  // namespace dwellmix
