// Gives a slider the two looks of a switch. Goes on the object of the `Slider`.
#pragma once

#include <array>

#include "platform/scene/widgets/slider.h"

namespace dwellmix {

class SliderController : public Component {
public:
    Ref<Image> handle;
    /// Both for below a half, then for the rest. Any may be absent.
    std::array<Sprite, 2> handleSprites;
    std::array<Ref<SceneObject>, 2> statusTexts;

    void OnCreate() override { Object().Get<Slider>()->Changed.Connect(*this, &SliderController::OnValueChanged); }

    void SetSlideValue(float value) {
        Object().Get<Slider>()->SetValue(value);
        OnValueChanged(value);
    }

    void OnValueChanged(float value) {
        const bool on = value >= 0.5F;
        if (handle) handle->sprite = handleSprites[on];
        if (statusTexts[on]) statusTexts[on]->SetActive(true);
        if (statusTexts[!on]) statusTexts[!on]->SetActive(false);
    }
};

}  // namespace dwellmix
