// A value from 0 to 1 along its object's width: a bar that shows it, which the player may be allowed to drag.
#pragma once

#include "platform/scene/signal.h"
#include "platform/scene/widgets/image.h"

namespace dwellmix {

class Slider : public Component {
public:
    /// Raised by every change.
    Signal<float> Changed;
    /// Filled by the value; may be absent.
    Ref<Image> bar;
    /// A child that is kept at the value; may be absent.
    Ref<SceneObject> handle;

    float Value() const { return value_; }
    void SetValue(float value);

    void OnCreate() override { Show(); }

private:
    void Show() const;

    float value_ = 0;
};

/// Lets the player set the slider of its object.
class SliderGrip : public Component, public IPressHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent& /*event*/) override {}
    void OnBeginDrag(const PointerEvent& /*event*/) override {}
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override {}
};

}  // namespace dwellmix
