// A window onto a longer child, which the player drags, flings or turns with the wheel.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/signal.h"

namespace dwellmix {

enum class Axis { Horizontal, Vertical };

/// Offsets are pixels from the start: the left or the top.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    /// `content` is a child of this component's object; the view places it along the axis.
    ScrollView(SceneObject& content, Axis axis);

    Signal<> Moved;
    /// Content shorter than the view sits in its middle.
    bool centreShortContent = false;

    SceneObject& Content() const { return *content_; }
    float Offset() const { return offset_; }
    float MaxOffset() const;
    /// Keeps within the content.
    void SetOffset(float offset);
    /// From 0 at the start to 1 at the end.
    float Share() const { return MaxOffset() > 0 ? offset_ / MaxOffset() : 0; }
    void SetShare(float share);
    /// The offset that brings something in the content to the middle of the view, as far as the ends allow.
    float OffsetCentring(const SceneObject& target) const;

    void OnCreate() override { Object().clipsChildren = true; }
    void OnUpdate(float deltaTime) override;
    /// While it is dragged, glides or springs back.
    Due UpdateDue() const override;
    void OnLayout() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    /// A local distance as a growth of the offset.
    float Along(Vec2 distance) const { return axis_ == Axis::Horizontal ? -distance.x : distance.y; }
    float Overhang() const;
    void MoveTo(float offset);

    Ref<SceneObject> content_;
    Axis axis_;
    float offset_ = 0;
    float speed_ = 0;
    float lastOffset_ = 0;
    float grabbedOffset_ = 0;
    bool dragging_ = false;
};

}  // namespace dwellmix
