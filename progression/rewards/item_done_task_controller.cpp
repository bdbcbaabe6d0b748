/*
 * Plays a reward's icon in two stages. `SetUpData` pops it up and lets it drift; when the drift
 * ends, `TakeOff` puts a second, pooled object in its place, which waits a moment and then flies
 * to the target. The callback is passed along the chain to the flight itself.
 */
#include "progression/rewards/item_done_task_controller.h"

#include "foundation/assets/resource_helper.h"
#include "foundation/toolkit/smart_pool.h"
#include "foundation/widgets/display_item.h"
#include "foundation/widgets/drop_item_fly.h"
#include "platform/random.h"
#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

using Range = ItemDoneTaskController::Range;

// Together these send the icon up and to the left by a random amount. `Draw` turns the units into
// scene distance: a draw of -1 moves it by `-kWorldUnit`.
constexpr Range kDriftLeft{-1.5F, 0};
constexpr Range kDriftUp{0, 1.5F};
constexpr float kDriftSeconds = 0.75F;
constexpr float kShortestWait = 0.2F;
constexpr float kLongestWait = 1;

Sprite IconOf(const std::string& itemID) {
    if (itemID == FlyKeyword::Coin) return ResourceHelper::IconCoin();
    if (itemID == FlyKeyword::Gem) return ResourceHelper::IconGem();
    if (itemID == FlyKeyword::Energy) return ResourceHelper::IconEnergy();
    if (itemID == FlyKeyword::Experience) return ResourceHelper::IconEXP();
    // Anything but the four keywords, matched exactly, is looked up as an item id.
    return ResourceHelper::GetIconSprite(itemID);
}

float Draw(Range range) {
    return platform::Random().Between(range.low, range.high) * kWorldUnit;
}

}  // namespace

void ItemDoneTaskController::SetUpData(const std::string& ItemID, SceneObject* FunitureTarget,
                                       std::function<void()> callback, bool ajustSpawnPos) {
    // Without the adjustment both ranges are 0 to 0: the icon stays where it is, but the 0.75
    // seconds still pass before it takes off.
    SetUpData(ItemID, FunitureTarget, std::move(callback), ajustSpawnPos ? kDriftLeft : Range{},
              ajustSpawnPos ? kDriftUp : Range{});
}

void ItemDoneTaskController::SetUpData(const std::string& ItemID, SceneObject* FunitureTarget,
                                       std::function<void()> callback, Range RanX, Range RanY) {
    SceneObject& self = Object();
    const Sprite icon = IconOf(ItemID);
    self.Get<DisplayItem>()->SetUpData(icon, {});
    // Growing to 1.2 and settling at 1 takes 0.45 seconds, so the pop is over before the drift is.
    self.scale = Vec2{0};
    Sequence(self).Append(tween::Scale(self, 1.2F, 0.3F)).Append(tween::Scale(self, 1, 0.15F));

    const Vec2 drift{Draw(RanX), Draw(RanY)};
    tween::Move(self, self.Position() + drift, kDriftSeconds)
        .SetEase(Ease::OutQuint)
        .OnComplete([this, icon, target = Ref(FunitureTarget), callback = std::move(callback)] {
            TakeOff(icon, target, callback);
        });
}

void ItemDoneTaskController::TakeOff(const Sprite& icon, Ref<SceneObject> target, std::function<void()> callback) {
    SceneObject& flyer = SmartPool::Instance().Spawn(pfFlyItem, *Object().Parent());
    // Both steps need the old icon's place, so it is despawned last. A pooled object may still
    // stand where it was last used.
    flyer.SetPosition(Object().Position());
    flyer.Get<DisplayItem>()->SetUpData(icon, {});
    // The delay is tied to the flyer because the old icon goes back to the pool at once. The
    // random wait keeps several rewards from leaving together.
    tween::Delay(flyer, platform::Random().Between(kShortestWait, kLongestWait),
                 [&flyer, target = std::move(target), callback = std::move(callback)] {
                     // With no target, the flyer moves to its own position, and the callback is
                     // still handed on.
                     flyer.Get<DropItemFly>()->DOMove((target ? *target : flyer).Position(), 1, callback);
                 })
        .SetRealTime();
    SmartPool::Despawn(&Object());
}

}  // namespace dwellmix
