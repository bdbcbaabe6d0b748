// A switch that a click turns over.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/signal.h"

namespace dwellmix {

class Toggle : public Component, public IClickHandler {
public:
    /// Raised by the player's clicks only.
    Signal<bool> Changed;
    /// Each is shown in its state; either may be absent.
    Ref<SceneObject> onView;
    Ref<SceneObject> offView;

    bool IsOn() const { return on_; }
    void SetOn(bool on) {
        on_ = on;
        if (onView) onView->SetActive(on);
        if (offView) offView->SetActive(!on);
    }

    void OnCreate() override { SetOn(on_); }
    void OnPointerClick(const PointerEvent& /*event*/) override {
        SetOn(!on_);
        Changed.Emit(on_);
    }

private:
    bool on_ = false;
};

}  // namespace dwellmix
