// The HUD that the home screen and the event scenes share: the counters, the blocker, and rewards on their way.
#pragma once

#include <functional>
#include <string>

#include "foundation/ports.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

class BuyEnergyController;
class Curtains;
class InGameNotification;
class Slider;
class Text;
struct GameTask;

/// Rewards are paid as they set off, and a counter catches up when their icon arrives. Nothing here saves.
class UIMainController : public Component, public IHud {
public:
    Ref<SceneObject> CanvasTopLeft;
    Ref<Text> txtEnergy;
    /// Its parent is the tag that comes and goes.
    Ref<Text> txtEnergyCountTime;
    /// Its parent is the star.
    Ref<Text> txtLevel;
    Ref<Text> txtEXP;
    Ref<Text> txtGold;
    Ref<Text> txtGem;
    Ref<SceneObject> goExp;
    Ref<SceneObject> goEnergy;
    Ref<SceneObject> goCoin;
    Ref<SceneObject> goGem;
    Ref<SceneObject> effCanLevelUp;
    /// The board's own, where the reward queue appears.
    Ref<SceneObject> tfInQueue;
    Ref<Slider> imgProgressBar;
    Ref<dwellmix::BuyEnergyController> BuyEnergyController;
    Ref<SceneObject> BlockUI;
    Ref<Curtains> sgRideau;
    Ref<InGameNotification> inGameNotification;
    Template pfItemDoneTask;

    void SetTextEnergy() override;
    void SetTextLevel();
    void SetTextGold() override;
    void SetTextGem() override;
    void SetTextEXP();
    void UpdateEXP(bool playSound) override;
    void UpdateTextEnergyCountTime(bool active, const std::string& text) override;
    static void ForceUpdateIcon(SceneObject& goIcon);
    static void ForceUpdateText(const std::string& text, Text& txt);
    /// Takes a sorting order, such as one just above the shop's.
    void ChangeTopLeftCanvas(int sortingIndex);

    virtual void SpawnTaskReward(const GameTask& /*gameTask*/) {}
    void SpawnReward(const std::string& rewardID, Vec2 spawnPosition, bool ajustSpawnPos) override;
    virtual void SpawnRewardInQueue();
    virtual SceneObject* GetFlyAnimationTarget(int TypeItemID);
    void SpawnRewardCoin(int value, Vec2 spawnPosition, bool ajustSpawnPos) override;
    void SpawnRewardGem(int value, Vec2 spawnPosition, bool ajustSpawnPos) override;
    void SpawnRewardEnergy(int value, Vec2 spawnPosition, bool ajustSpawnPos) override;
    void SpawnRewardEXP(int value, Vec2 spawnPosition, bool ajustSpawnPos) override;

    static bool IsCurrency(int chain);
    /// Pays `amount` of a currency, or puts one of any other item in the main reward queue.
    static void Grant(const std::string& rewardID, int amount);
    /// Brings the counter of a chain up to date, or else the reward queue.
    void ShowGranted(int chain);
    /// Only the icon. `onArrival` may be empty.
    void Fly(const std::string& itemID, Vec2 from, SceneObject* target, bool ajustSpawnPos,
             std::function<void()> onArrival);

    void ActiveBlock(bool active) override;
    void ShowInGameNotification(const std::string& text) override;
    void ShowBuyEnergy() override;

protected:
    /// Fills every counter, with no sound unless a level-up is ready.
    void SetUpCounters();
    /// Between the level's tutorial and its sound.
    virtual void OnLevelUpReady() {}

private:
    void FlyHandful(const char* keyword, int chain, int value, Vec2 from, bool scatter);
};

}  // namespace dwellmix
