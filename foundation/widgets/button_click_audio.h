// How a button answers the finger: it dips while pressed, and sounds when clicked.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace dwellmix {

class ButtonClickAudio : public Component, public IPressHandler, public IClickHandler {
public:
    /// A clip's name; empty for none.
    std::string btnClickAudio;
    bool isNotScale = false;

    void OnCreate() override { baseScale = Object().scale; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Vec2 baseScale{1};
};

}  // namespace dwellmix
