// The player's tier, from 0 to 6, by what they have spent and how far they have come. It chooses the ad rules.
#pragma once

#include "foundation/records/player_tables.h"
#include "foundation/toolkit/manager.h"

namespace dwellmix {

class PlayerClassifyController : public Manager<PlayerClassifyController> {
public:
    PlayerClassifyData playerClassifyData;

    void LoadData();
    /// Works the tier out afresh, and has the ads set up again when it has changed.
    int GetPlayerClassifyLevel();
    /// Both are empty for a tier that the table lacks.
    AdsSettings GetAdsSettings();
    AdsFullCondition GetAdsFullCondition();

private:
    int CurretnNumber = 0;
};

}  // namespace dwellmix
