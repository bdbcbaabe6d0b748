// The season pass's tables and claims. It lives with the season scene; the claims live in the season's record.
#pragma once

#include <vector>

#include "events/pass/pass_rules.h"
#include "events/pass/season_dates.h"
#include "platform/geometry.h"
#include "platform/scene/component.h"

namespace dwellmix {

class UIEventController;

class BattlePassDataController : public Component {
public:
    static constexpr int MAX_BPLEVEL = 50;
    /// Null outside the season scene.
    static inline Ref<BattlePassDataController> instance;
    static DateTime EndDate() { return SeasonEndDate(); }

    std::vector<BattlePassLevelData> BattlePassLevelDatas;
    std::vector<BattlePassElementData> BattlePassElementsData;
    Ref<UIEventController> uec;

    BattlePassDataController() { instance = this; }
    void OnCreate() override { LoadDataDefault(); }

    void LoadDataDefault();
    /// Null when the table lacks it.
    const BattlePassLevelData* GetBattlePassLevelData(int Level) const;
    bool IsClaimedBPE(int BPLevel, BPType track) const { return IsClaimed(BattlePassData(), BPLevel, track); }
    bool CheckCanClaimBPE() const;
    /// Records the claim, pays it from that point of the world, and saves.
    void AddClaimBPE(const BattlePassElementData& bped, BPType track, Vec2 from);

private:
    static dwellmix::BattlePassData& BattlePassData();
};

}  // namespace dwellmix
