// Turns a click on its object into a signal.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/signal.h"

namespace dwellmix {

class Button : public Component, public IClickHandler {
public:
    Signal<> Clicked;

    /// `handler` is a method of `owner` or any callable; it is dropped with `owner`.
    template <class Owner, class Handler>
    Button& OnClick(Owner& owner, Handler handler) {
        Clicked.Connect(owner, std::move(handler));
        return *this;
    }

    /// A button that is not interactable shows its own picture in grey, and swallows clicks.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return interactable_; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool interactable_ = true;
};

}  // namespace dwellmix
