// The home screen's panel on which a timed event is chosen and started, claimed when it is over, and waited for.
#pragma once

#include <array>

#include "events/ports.h"
#include "foundation/clock/global_timer.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

class AnimatedPopup;
class Image;
class Text;

class PanelEventController : public Component, public ITimedEventPanel, public ITimer {
public:
    /// Each has a card on the panel, in this order.
    static constexpr std::array<int, 2> kOfferedEvents{1, 2};

    Ref<AnimatedPopup> view;
    Ref<AnimatedPopup> PanelConfirm;
    Ref<SceneObject> SelectEvent;
    /// One for each event on offer, each on that event's card.
    std::vector<Ref<SceneObject>> BtnGo;
    Ref<SceneObject> BtnConfirmYes;
    Ref<SceneObject> EventReward;
    Ref<SceneObject> EventCooldown;
    Ref<Text> txtPanelConfirmDes;
    Ref<Image> confirmEmblem;
    Ref<Text> txtLevelEvent;
    Ref<Image> rewardBanner;
    Ref<Image> rewardEmblem;
    Ref<Text> txtEventCoolDown;
    Ref<Text> txtGemSkipCost;
    Ref<SceneObject> goNoReward;
    /// Celebrates the prizes, so it is left out when there are none.
    Ref<SceneObject> goPrizeSparkle;
    Template pfReward;
    Ref<SceneObject> RewardContain;
    Ref<SceneObject> BtnClaim;
    Ref<SceneObject> BtnOk;

    void OnShow() override;
    void OnHide();
    /// Chooses the view; while an event runs, none changes.
    void SetUpData();
    void OnTick() override;
    void UpdateEventTextTime(const std::string& text) override;

    void OnBtnGoCLick(int EventID);
    void OnBtnConfirmYesClick();
    void OnBtnConfirmNoClick();
    void OnBtnClaimClick();
    void OnBtnOkClick();
    void OnBtnSkipCooldownClick();

private:
    void ShowView(const SceneObject& shown) const;
    void ShowReward();

    int CurrentSelectEventID = 0;
    int GemSkipCost = 0;
    /// A row of the finished event's level table; null when it pays nothing.
    const PlayerLevelData* RewardData = nullptr;
};

}  // namespace dwellmix
