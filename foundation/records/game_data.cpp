/*
 * Starts a new save at the current time, finds or creates its house records and turns elapsed time
 * into energy.
 */
#include "foundation/records/game_data.h"

#include <cmath>

#include "foundation/records/deco_catalogue.h"
#include "foundation/toolkit/tool_helper.h"

namespace dwellmix {

// The stamp is declared before `SaveTime` and `IAPData`, so it is already set when they copy it.
GameData::GameData()
    : EnergyTimeStamp(ToolHelper::ConvertToUnixTimeNow()), SaveTime(EnergyTimeStamp), IAPData(EnergyTimeStamp) {}

InGameDecoHouse& GameData::GetInGameDecoHouse(int id, const HouseData* catalogue) {
    if (auto* known = FindBy(GameDecoHouses, &InGameDecoHouse::ID, id)) return *known;
    auto& house = GameDecoHouses.emplace_back(InGameDecoHouse{.ID = id, .HouseID = HouseIdText(id)});
    if (catalogue) {
        for (const auto& room : catalogue->Rooms) house.GetInGameDecoRoom(room.ID(), catalogue);
    }
    return house;
}

void GameData::RegenerateEnergy(double now) {
    if (Energy >= MAX_ENERGY) return;
    // From 90 energy, 250 s give trunc(2.08) = 2 points, and the odd 10 s are lost.
    const double periods = std::trunc((now - EnergyTimeStamp) / kEnergyPeriod);
    Energy = int(std::clamp<double>(Energy + periods, 0, MAX_ENERGY));
    if (periods >= 1) EnergyTimeStamp = now;
}

}  // namespace dwellmix
