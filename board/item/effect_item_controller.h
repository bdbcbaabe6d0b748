// All that is seen of an item besides its icon: effects, marks, the recharge clock and its motion. It holds no rules.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "board/item/item_effect.h"
#include "foundation/records/ingame_item_data.h"
#include "platform/scene/animator.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/rig.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/image.h"

namespace dwellmix {

struct ItemEffectTemplate {
    Template prefab;
    /// Otherwise it lies over the icon.
    bool behindIcon = false;
};

class EffectItemController : public Component {
public:
    /// The states of `animator`.
    static constexpr char kDefault[] = "Default";
    static constexpr char kItemBubble[] = "ItemBubble";
    static constexpr char kItemMergeOn[] = "ItemMergeOn";
    static constexpr char kItemTouchIdle[] = "ItemTouchIdle";

    /// By `ITEM_EFFECT`.
    std::span<const ItemEffectTemplate> templates;
    Ref<SceneObject> backEffects, frontEffects;
    /// What colours the cell beneath the item; it does not travel with it.
    Ref<SceneObject> floor;
    Ref<SceneObject> Selecting, taskFloor, dustyFloor;
    /// Glows while there are drops to tap for.
    Ref<SceneObject> halo;
    Ref<SceneObject> goMax, goTaskComplete, CanOpenChest;
    Ref<SceneObject> Clock;
    Ref<Image> ClockMask;
    Ref<Animator> animator;
    /// The parent of an animated icon.
    Ref<SceneObject> iconHolder;

    /// The clock's speed-up animation has ended, and with it the time in which changes were dropped.
    Signal<> ClockAnimated;

    /// Dropped while the clock's speed-up animation runs.
    void SetActiveItemEff(ITEM_EFFECT effect, bool active);
    void SetDelayActiveItemEff(ITEM_EFFECT effect, bool active, float seconds);
    /// Shows an effect for half a second.
    void FlashItemEff(ITEM_EFFECT effect);
    bool IsShowing(ITEM_EFFECT effect) const { return itemsEffect_[int(effect)] != nullptr; }
    /// Also ends the clock's speed-up animation.
    void HideAllEffect();

    void SetActiveMax(bool active) const { goMax->SetActive(active); }
    void SetActiveSelecting(bool active) const { Selecting->SetActive(active); }
    void SetActiveCanOpenChest(bool active) const { CanOpenChest->SetActive(active); }
    void SetActiveTaskComplete(bool active) const;
    bool TaskRequired() const { return goTaskComplete->IsActive(); }
    void SetEnableCanOpenChest(bool active, UnlockState unlockStart);

    /// `percent` is the share of the period that has passed. With `showEffect` the clock leaps up and runs there.
    void ShowClock(float percent, bool showEffect);
    void HideClock() const;

    void DOSelectAnimation(bool irgnoreDOKill);
    void DOSpawnAnimation();
    void PlayAnimationDefault() const { animator->Play(kDefault); }
    void PlayAnimationItemBubble() const { animator->Play(kItemBubble); }
    void PlayAnimationItemMergeOn() const { animator->Play(kItemMergeOn); }
    void PlayAnimationItemTouchIdle() const { animator->Play(kItemTouchIdle); }

    void SpawnSkeletonGraphic(std::string_view iconID);
    /// 0 loops "idle", 1 "lvl1" and 2 "lvl2".
    void SkeletonGraphicPlayAnimation(int status);
    void RemoveSkeletonGraphic();
    Rig* SkeletonGraphic() const { return skeletonGraphic_; }

    void OnCreate() override { clockRest_ = Clock->LocalPosition(); }

private:
    void AnimateClock(float percent);
    void RestClock();

    std::array<Ref<SceneObject>, kItemEffects> itemsEffect_;
    Ref<Rig> skeletonGraphic_;
    int skeletonGraphicStatus_ = 0;
    Tween spawning_;
    Vec2 clockRest_{0};
    bool ignoreChangeClock_ = false;
};

}  // namespace dwellmix
