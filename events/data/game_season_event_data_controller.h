// The season event, which starts at the player's first visit and is never closed.
#pragma once

#include <cstdint>

#include "events/data/base_event_data_controller.h"
#include "platform/picture.h"

namespace dwellmix {

/// A row of the season schedule. Its times are compared with the game clock.
struct SeasonEventConfig {
    int EventID = 0;
    std::int64_t TimeStampUTCStart = 0;
    std::int64_t TimeStampUTCEnd = 0;
    std::int64_t TimeStampUTCGetRewardEnd = 0;
    std::int64_t TimeStampUTCShowIcon = 0;
    std::string ItemIconBundle;
    std::string SceneBundle;

    void Fields(JsonFields& field);
};

enum class SeasonStatus { Unknown = -1, Announced, Running, RewardPeriod };

class GameSeasonEventDataController : public BaseEventDataController {
public:
    static constexpr int kSeasonEvent = 102;
    /// A record of this season is discarded.
    static constexpr int kPreviousSeason = 100;

    static GameSeasonEventDataController& Instance();

    dwellmix::SeasonStatus SeasonStatus = dwellmix::SeasonStatus::Unknown;
    std::vector<SeasonEventConfig> seasonEventTimeConfigs;
    /// The row in force; -1 before there is one.
    int SeasonEventTimeConfigIndex = -1;

    void SetUpData() override;
    /// Enters the event, and starts it first when need be.
    void OnBtnPlaySeasonEventClick();
    void StartNewSeasonEvent(int eventID);
    void PrepareSeasonEventData();

    /// Brings the row in force and `SeasonStatus` up to date. Null while no row has been in force.
    const SeasonEventConfig* GetCurrentSeasonEvent();
    /// The emblem of the row in force, or else of the first.
    Sprite GetIconPlaySeasonEvent() const;

private:
    std::shared_ptr<dwellmix::GameDataEvent>& SavedRecord() const override;
    EventTableSources TableSources() const override;
    void BindThisSeason();
};

}  // namespace dwellmix
