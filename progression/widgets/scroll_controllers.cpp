/*
 * Moves a scroll view by a share of its way through a short tween, or glides towards a named entry
 * frame by frame. The glide relies on distances measured beforehand, so they must be measured
 * again when the entries change.
 */
#include "progression/widgets/scroll_controllers.h"

#include <algorithm>
#include <cmath>

#include "foundation/toolkit/lists.h"
#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

constexpr float kScrollSeconds = 0.25F;
/// How far from the view's start an entry comes to rest.
constexpr float kSnapMargin = 250;
constexpr float kGlideRate = 2.5F;
constexpr float kNearEnough = 200;

}  // namespace

void ScrollBtnController::ScrollBy(float share) {
    ScrollView& view = *scrollRect;
    tween::Value(view.Object(), view.Share(), view.Share() + share, kScrollSeconds, [&view](float value) {
        view.SetShare(value);
    }).SetEase(Ease::OutQuint);
}

void ScrollSnapController::ReDstance() {
    SceneObject& content = Object().Get<ScrollView>()->Content();
    content.RebuildLayout();
    gOs.clear();
    goDistance.clear();
    for (SceneObject* entry : content.Children()) {
        if (entry->IsDestroyed()) continue;
        // The first entry gets distance 0. One that lies 600 to its right gets 350, which leaves
        // it 250 from the view's start.
        const float fromFirst = gOs.empty() ? kSnapMargin : entry->LocalPosition().x - gOs.front()->LocalPosition().x;
        goDistance.push_back(int(std::abs(fromFirst - kSnapMargin)));
        gOs.emplace_back(entry);
    }
}

void ScrollSnapController::MoveToObject(std::string_view name) {
    const auto entry = std::ranges::find_if(gOs, [name](const auto& object) { return object && object->name == name; });
    if (entry != gOs.end()) minGoNum = int(entry - gOs.begin());
    ForceToMove = true;
}

void ScrollSnapController::OnUpdate(float deltaTime) {
    if (!ForceToMove) return;
    ScrollView& view = *Object().Get<ScrollView>();
    const auto target = float(AtOrEmpty(goDistance, minGoNum));
    const float before = view.Offset();
    // Covers a part of the remaining way: at 0.1 seconds a frame, a quarter of it. The cap at 1
    // prevents overshooting after a long frame.
    view.SetOffset(Lerp(before, target, std::min(deltaTime * kGlideRate, 1.0F)));
    // A target beyond the last offset can't be reached, so the glide would otherwise never end.
    // One that lies back from the end may still proceed.
    const bool atTheEnd = view.Offset() >= view.MaxOffset() && target > before;
    if (atTheEnd || std::abs(view.Offset() - target) < kNearEnough) ForceToMove = false;
}

}  // namespace dwellmix
