// Two ways of moving a horizontal scroll view without dragging it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/widgets/scroll_view.h"

namespace dwellmix {

/// For a pair of arrow buttons.
class ScrollBtnController : public Component {
public:
    Ref<ScrollView> scrollRect;
    /// As a share of the whole way.
    float scrollDistance = 1;

    void OnLeftScroll() { ScrollBy(-scrollDistance); }
    void OnRightScroll() { ScrollBy(scrollDistance); }

private:
    void ScrollBy(float share);
};

/// Glides to the neighbourhood of a named entry, until the player drags. Goes on the object of the `ScrollView`.
class ScrollSnapController : public Component, public IDragHandler {
public:
    /// Measures the entries again, after the owner has changed them.
    void ReDstance();
    /// An unknown name leads to the entry chosen before.
    void MoveToObject(std::string_view name);
    bool IsGliding() const { return ForceToMove; }
    void StarDrag() { ForceToMove = false; }

    void OnCreate() override { ReDstance(); }
    void OnUpdate(float deltaTime) override;
    void OnBeginDrag(const PointerEvent& /*event*/) override { StarDrag(); }
    void OnDrag(const PointerEvent& /*event*/) override {}
    void OnEndDrag(const PointerEvent& /*event*/) override {}

private:
    std::vector<Ref<SceneObject>> gOs;
    std::vector<int> goDistance;
    int minGoNum = 0;
    bool ForceToMove = false;
};

}  // namespace dwellmix
