// The catalogue of houses in use: the remote one until it turns out to lack a house, then the packaged one.
#pragma once

#include <optional>
#include <vector>

#include "foundation/records/deco_catalogue.h"

namespace dwellmix {

/// What it hands out stays good until the next `Load`.
class HouseCatalogue {
public:
    /// Reads "DecorateConfig" afresh, as the home scene does when it starts. The first lookup does so too.
    void Load();

    const std::vector<HouseData>& Houses();
    /// Null when the packaged catalogue lacks the house as well.
    const HouseData* GetHouseDataDefault(int id);
    const DecoRoomData* GetDecoRoomData(std::string_view roomID);

private:
    std::optional<std::vector<HouseData>> configured_;
    std::optional<std::vector<HouseData>> packaged_;
};

}  // namespace dwellmix
