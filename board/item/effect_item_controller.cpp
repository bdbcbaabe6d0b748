/*
 * Switches an item's effects, marks and clock on and off and runs its tweens. Effects are pooled
 * objects held in one slot per ITEM_EFFECT, and a filled slot is what counts as showing. While the
 * clock leaps, ignoreChangeClock_ makes effect and clock changes get lost rather than queued, and
 * ClockAnimated tells the owner when they are accepted again. Tweens are grouped by the object
 * they run on: delays on frontEffects, the leap on Clock, spawn and select motion on the item's
 * own object, so one group can be killed without the others.
 */
#include "board/item/effect_item_controller.h"

#include <algorithm>
#include <utility>

#include "foundation/assets/resource_helper.h"
#include "foundation/toolkit/smart_pool.h"

namespace dwellmix {
namespace {

constexpr float kFlashSeconds = 0.5F;
constexpr std::array kRigClips{"idle", "lvl1", "lvl2"};

}  // namespace

void EffectItemController::SetActiveItemEff(ITEM_EFFECT effect, bool active) {
    // The comparison also keeps a slot from being spawned into twice or despawned while empty.
    if (ignoreChangeClock_ || active == IsShowing(effect)) return;
    Ref<SceneObject>& slot = itemsEffect_[int(effect)];
    if (active) {
        const ItemEffectTemplate& source = templates[int(effect)];
        slot = SmartPool::Instance().Spawn(source.prefab, source.behindIcon ? *backEffects : *frontEffects);
    } else {
        SmartPool::Despawn(std::exchange(slot, nullptr));
    }
    // Worked out from both slots, so hiding one of the two effects leaves the halo lit while the
    // other still shows.
    halo->SetActive(IsShowing(ITEM_EFFECT::effCanDrop) || IsShowing(ITEM_EFFECT::effChestCanDrop));
}

void EffectItemController::SetDelayActiveItemEff(ITEM_EFFECT effect, bool active, float seconds) {
    // Bound to frontEffects so that HideAllEffect can cancel it; a delay left over would otherwise
    // act on the next item shown by this pooled view.
    tween::Delay(*frontEffects, seconds, [this, effect, active] { SetActiveItemEff(effect, active); });
}

void EffectItemController::FlashItemEff(ITEM_EFFECT effect) {
    // Hidden first, because showing an effect that is already up does nothing and the flash would
    // not restart.
    SetActiveItemEff(effect, false);
    SetActiveItemEff(effect, true);
    SetDelayActiveItemEff(effect, false, kFlashSeconds);
}

void EffectItemController::HideAllEffect() {
    // Has to come first: until the flag is cleared, HideClock and SetActiveItemEff below would do
    // nothing.
    if (ignoreChangeClock_) RestClock();
    tween::Kill(*frontEffects);
    HideClock();
    SetActiveTaskComplete(false);
    SetActiveMax(false);
    SetActiveSelecting(false);
    for (int effect = 0; effect < kItemEffects; ++effect) SetActiveItemEff(ITEM_EFFECT(effect), false);
}

void EffectItemController::SetActiveTaskComplete(bool active) const {
    goTaskComplete->SetActive(active);
    taskFloor->SetActive(active);
}

void EffectItemController::SetEnableCanOpenChest(bool active, UnlockState unlockStart) {
    const bool canOpen = active && unlockStart == UnlockState::Locked;
    SetActiveCanOpenChest(canOpen);
    SetActiveItemEff(ITEM_EFFECT::goOpenMe, canOpen && !ResourceHelper::IsDoneTask0_1_12());
}

// The mask covers the time still to wait, so a percent of 0.25 fills 0.75 of it.
void EffectItemController::ShowClock(float percent, bool showEffect) {
    if (ignoreChangeClock_) return;
    Clock->SetActive(true);
    if (showEffect) return AnimateClock(percent);
    // A clock that was set back can put the start in the future.
    ClockMask->fill = 1 - std::clamp(percent, 0.0F, 1.0F);
}

void EffectItemController::HideClock() const {
    if (!ignoreChangeClock_) Clock->SetActive(false);
}

void EffectItemController::AnimateClock(float percent) {
    ignoreChangeClock_ = true;
    // At 0.6 the mask runs to 0.4 and the clock returns to its place at scale 1; at 1 or more the
    // mask empties and the clock shrinks away where it is.
    const bool runsOut = percent >= 1;
    Sequence leap(*Clock);
    leap.Append(tween::LocalMove(*Clock, {0, 0}, 0.2F))
        .Append(tween::Scale(*Clock, 2.8F, 0.3F))
        .Append(tween::Scale(*Clock, 1.8F, 0.1F))
        .Append(tween::Fill(*ClockMask, runsOut ? 0 : 1 - percent, 0.3F));
    if (!runsOut) leap.Append(tween::LocalMove(*Clock, clockRest_, 0.2F));
    leap.Append(tween::Scale(*Clock, runsOut ? 0.0F : 1.0F, 0.2F));
    leap.OnComplete([this, percent, runsOut] {
        // Clears the flag before the calls below, which would be dropped otherwise.
        RestClock();
        if (runsOut) {
            HideClock();
            // kFullSubTypeClock is matched exactly, as a marker for the sub-type's drops and not
            // as a share of the period.
            SetActiveItemEff(percent == kFullSubTypeClock ? ITEM_EFFECT::effCanDropSub : ITEM_EFFECT::effCanDrop, true);
        }
        // Emitted last, so listeners find the clock at rest and their own changes take effect.
        ClockAnimated.Emit();
    });
}

void EffectItemController::RestClock() {
    tween::Kill(*Clock);
    Clock->SetLocalPosition(clockRest_);
    Clock->scale = Vec2{1};
    ignoreChangeClock_ = false;
}

void EffectItemController::DOSelectAnimation(bool irgnoreDOKill) {
    if (irgnoreDOKill && spawning_.IsPlaying()) return;
    tween::Kill(Object());
    // A killed tween can stop at any scale, and the punches should start from full size.
    Object().scale = Vec2{1};
    Sequence(Object())
        .Append(tween::PunchScale(Object(), Vec2{-0.1F}, 0.2F))
        .Append(tween::PunchScale(Object(), Vec2{0.1F}, 0.3F));
}

void EffectItemController::DOSpawnAnimation() {
    tween::Kill(Object());
    Object().scale = Vec2{0};
    spawning_ = Sequence(Object()).Append(tween::Scale(Object(), 1.2F, 0.3F)).Append(tween::Scale(Object(), 1, 0.15F));
}

void EffectItemController::SpawnSkeletonGraphic(std::string_view iconID) {
    RemoveSkeletonGraphic();
    const Template prefab = ResourceHelper::GetPfRigmo(std::string(iconID));
    if (!prefab) return;
    skeletonGraphic_ = SmartPool::Instance().Spawn(prefab, *iconHolder).Get<Rig>();
    // Any value but 0 would do: the next call skips a status that is already set, so a leftover 0
    // would keep "idle" from starting.
    skeletonGraphicStatus_ = 1;
    SkeletonGraphicPlayAnimation(0);
}

void EffectItemController::SkeletonGraphicPlayAnimation(int status) {
    // The status is stored even without a rig or a matching clip, so repeating it later is still
    // skipped.
    if (std::exchange(skeletonGraphicStatus_, status) == status || !skeletonGraphic_) return;
    if (status >= 0 && status < std::ssize(kRigClips)) skeletonGraphic_->Play(0, kRigClips[status], true);
}

void EffectItemController::RemoveSkeletonGraphic() {
    // The reference is emptied before the rig goes back to the pool, and a call without a rig does
    // nothing.
    if (Rig* rig = std::exchange(skeletonGraphic_, nullptr)) SmartPool::Despawn(&rig->Object());
}

}  // namespace dwellmix
