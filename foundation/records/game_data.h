// The player's whole progress: the record that is saved.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/deco_state.h"
#include "foundation/records/game_data_event.h"
#include "foundation/records/iap_data.h"

namespace dwellmix {

/// Seconds for one point of energy.
inline constexpr int kEnergyPeriod = 120;

/// A copy shares its item and event records with the original; `ToolHelper::CloneJson` makes one that does not.
struct GameData : BoardSave {
    static constexpr int MAX_ENERGY = 100;

    /// Stamped with the device clock.
    GameData();

    int CurrentSelectedHouse = 0;
    int CurrentSelectedRoom = 0;
    /// For each chain, the highest level reached.
    KeyValues CurrentUnlockItemLevel;
    std::deque<InGameDecoHouse> GameDecoHouses;
    /// The tutorial steps that are done.
    std::vector<std::string> Tutorials;

    int Energy = MAX_ENERGY;
    /// The start of the running energy period.
    double EnergyTimeStamp = 0;
    int EXP = 0;
    int Level = 1;
    int InventorySlot = 4;
    int Gold = 100;
    int Gem = 100;

    double SaveTime = 0;
    /// The cloud account that this save belongs to.
    std::optional<std::string> userID;
    /// The `InstanceID` of the one chest that is unlocking; empty when none is.
    std::string CurrentUnlockChest;
    /// Room bundles that wait to be fetched in the background.
    std::vector<std::string> PreDownLoadBundleQueue;
    dwellmix::IAPData IAPData;
    double AdsSpeedUpTimeStamp = 0;
    std::vector<std::string> ListUnlockRoom;
    std::vector<std::string> ListUnlockApartment;
    /// All that was spent in the store.
    float user_iap_value = 0;
    int hasClaimLoginReward = 0;
    /// Interstitials shown, up to 2; the offer to remove ads is made from 2 on.
    int canShowRemoveAds = 0;
    int hasClaimFreeEnergy = 0;

    std::shared_ptr<GameDataEvent> CurrentGameEvent;
    std::shared_ptr<GameDataEvent> CurrentGameSeasonEvent;
    /// The start of the wait that follows a timed event's reward.
    double EventRecieveRewardTimeStamp = 0;
    /// The new-room or new-apartment task whose room gift waits to be taken; empty when none does.
    std::string RoomGiftOwed;
    /// What the reward panel shows until it is claimed.
    KeyValues RewardsOwed;

    // Part of the file's format, and read by nothing.
    int PlayerTier = 0;
    int TutCanDropItem = 0;
    bool CanDropBubble = false;

    /// A new record gets every room that the catalogue lists for the house; none without a catalogue.
    InGameDecoHouse& GetInGameDecoHouse(int id, const HouseData* catalogue);

    /// Credits a point for each whole period since the stamp, and drops the rest of the period when it does.
    /// A stamp in the future takes energy away by the same rule.
    void RegenerateEnergy(double now);
    template <class Field>
    void Fields(Field& field);
};

}  // namespace dwellmix
