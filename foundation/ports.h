// The roles that several floors need and a higher floor plays. Unbound, each does nothing and answers "no".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/ingame_item_data.h"
#include "foundation/records/player_tables.h"
#include "platform/geometry.h"
#include "platform/scene/port.h"

namespace dwellmix {

/// The sections at which a shop opens.
enum class ShopPage { EventGems = 3, Coins = 5, Gems = 6 };

/// The HUD of the scene in play, at home or in an event. Positions are in the world.
class IHud {
public:
    virtual ~IHud() = default;

    virtual void SetTextEnergy() {}
    virtual void SetTextGold() {}
    virtual void SetTextGem() {}
    virtual void UpdateEXP(bool /*playSound*/) {}
    virtual void UpdateTextEnergyCountTime(bool /*active*/, const std::string& /*text*/) {}

    /// Pays one reward item, a currency by its level's amount, and flies its icon to where it went.
    virtual void SpawnReward(const std::string& /*rewardID*/, Vec2 /*from*/, bool /*ajustSpawnPos*/) {}
    /// Queues the item even when it is a currency.
    virtual void SpawnItemReward(const std::string& /*rewardID*/, Vec2 /*from*/, bool /*ajustSpawnPos*/) {}
    /// Each pays the amount at once and flies a handful of icons to the counter.
    virtual void SpawnRewardCoin(int /*value*/, Vec2 /*from*/, bool /*ajustSpawnPos*/) {}
    virtual void SpawnRewardGem(int /*value*/, Vec2 /*from*/, bool /*ajustSpawnPos*/) {}
    virtual void SpawnRewardEnergy(int /*value*/, Vec2 /*from*/, bool /*ajustSpawnPos*/) {}
    virtual void SpawnRewardEXP(int /*value*/, Vec2 /*from*/, bool /*ajustSpawnPos*/) {}

    /// The toast. The text is already translated.
    virtual void ShowInGameNotification(const std::string& /*text*/) {}
    virtual void ShowShop(ShopPage /*page*/) {}
    virtual void ShowBuyEnergy() {}

    virtual void ActiveBlock(bool /*active*/) {}
    /// The curtains when short, else the loading screen with a tip.
    virtual void ShowRideau(bool /*isShortLoading*/) {}
    virtual void HideRideau() {}
    virtual void ShowAllMainMenuUI(bool /*ignoreTopMenu*/) {}
    virtual void HideAllMainMenuUI(bool /*ignoreTopMenu*/) {}
};

/// The board of the scene in play, shown or not.
class IBoardInPlay {
public:
    virtual ~IBoardInPlay() = default;

    virtual bool IsMainBoard() const { return false; }
    /// Its items have been built from the save.
    virtual bool IsInit() const { return false; }
    /// Does nothing for a record that has no item on the board.
    virtual void DestroyItem(const ItemRecord& /*record*/) {}
    /// Marks the items that current tasks need.
    virtual void CheckItemOnBoardTask() {}
    /// Shows the head of the reward queue.
    virtual void InitInQueueItem() {}
    virtual void EnableAllChestCanOpen(bool /*canOpen*/) {}
    /// A new item, flying in from a point of the world. Does nothing on a full board.
    virtual void SpawnOnRandomCell(const std::string& /*id*/, Vec2 /*from*/) {}
};

/// The event that was entered last.
class ICurrentEvent {
public:
    virtual ~ICurrentEvent() = default;

    /// 0 while no event is current.
    virtual int CurrentEventID() const { return 0; }
    virtual const ItemDataBase* GetEventItemDataBase(std::string_view /*id*/) const { return nullptr; }
    /// The ids that a slot of a recipe item accepts.
    virtual std::vector<std::string> ListSlotItremType8Required(std::string_view /*id*/, int /*slot*/) const {
        return {};
    }
};

/// The places at which rewarded videos are offered.
namespace AdPlacement {
inline constexpr char Bubble[] = "Ad_Bubble";
inline constexpr char ItemRecharge[] = "Ad_ItemRecharge";
inline constexpr char EnergyItem[] = "Ad_EnergyItem";
inline constexpr char ShopItem[] = "Ad_ShopItem";
inline constexpr char ShopItemSlot2[] = "Ad_item_slot2";
inline constexpr char ShopRefresh[] = "Ad_ShopRefresh";
inline constexpr char PiggyItem[] = "Ad_PiggyItem";
inline constexpr char Coin[] = "Ad_Coin";
inline constexpr char Gem[] = "Ad_Gem";
inline constexpr char RemoveFull[] = "Ad_remove_full";
inline constexpr char Relax[] = "Ad_Relax";
}  // namespace AdPlacement

enum class InterstitialKind { RoomSwitch, ToMerge, ShopQuit, Decor };

/// The three questions that take `ignoreFB` report an offer to analytics when they say yes, unless it is set.
class IAds {
public:
    virtual ~IAds() = default;

    /// Takes up the rules of the player's tier.
    virtual void InitAds() {}
    virtual AdsSetting GetAdsSettingByName(std::string_view /*adsName*/) const { return {}; }
    /// Videos left today; it may be negative.
    virtual int GetRemainQuota(std::string_view /*adsName*/) const { return 0; }
    virtual bool HaveRemainQuota(std::string_view /*adsName*/, bool /*ignoreFB*/) { return false; }
    /// A video is loaded and there is quota.
    virtual bool CanShowAds(std::string_view /*adsName*/, bool /*ignoreFB*/) { return false; }
    /// The same, and the cooldown is over.
    virtual bool CanShowAdsCountDownCompleted(std::string_view /*adsName*/, bool /*ignoreFB*/) { return false; }

    /// Tests no quota. A callback may be empty, and is dropped once `owner` has gone.
    virtual void ShowVideoReward(const std::string& /*adsName*/, const Tracked& /*owner*/,
                                 // NOLINTNEXTLINE(performance-unnecessary-value-param): the implementer keeps them.
                                 std::function<void()> /*onUserEarnedReward*/, std::function<void()> /*onAdClosed*/,
                                 int /*valueReward*/) {}
    virtual void ShowInterstitial(InterstitialKind /*kind*/) {}
};

class ICloudSave {
public:
    virtual ~ICloudSave() = default;

    /// The cloud services have turned out to be available.
    virtual void SetUpFirebaseAuth() {}
    /// Pushes the save, whose JSON has just been written to the file, when the player is logged in.
    virtual void PostData(std::string_view /*saveJson*/) {}
};

/// The stages of a task that the log server hears of.
namespace TaskReport {
inline constexpr char Started[] = "tastart";
inline constexpr char Ready[] = "tacandone";
inline constexpr char Done[] = "tadone";
}  // namespace TaskReport

/// The maker's log server.
class IReports {
public:
    virtual ~IReports() = default;

    virtual void TaskTracking(const std::string& /*name*/, const std::string& /*value*/) {}
};

class IReminders {
public:
    virtual ~IReminders() = default;

    /// The save has been loaded.
    virtual void SetUpNotification() {}
};

inline IHud& Hud() {
    return Port<IHud>::Get();
}
inline IBoardInPlay& BoardInPlay() {
    return Port<IBoardInPlay>::Get();
}
/// Nobody while an event is being played.
inline IBoardInPlay& MainBoard() {
    static IBoardInPlay nobody;
    return BoardInPlay().IsMainBoard() ? BoardInPlay() : nobody;
}
inline ICurrentEvent& CurrentEvent() {
    return Port<ICurrentEvent>::Get();
}
inline IAds& Ads() {
    return Port<IAds>::Get();
}
inline ICloudSave& CloudSave() {
    return Port<ICloudSave>::Get();
}
inline IReports& Reports() {
    return Port<IReports>::Get();
}
inline IReminders& Reminders() {
    return Port<IReminders>::Get();
}

}  // namespace dwellmix
