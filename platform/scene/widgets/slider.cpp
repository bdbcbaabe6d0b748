/*
 * Holds a value within 0 to 1 and updates the bar and handle before it tells listeners; an
 * unchanged value does neither.
 */
#include "platform/scene/widgets/slider.h"

#include <algorithm>

namespace dwellmix {

void Slider::SetValue(float value) {
    // Written so that the result of 0 / 0 becomes 0.
    value = value > 0 ? std::min(value, 1.0F) : 0;
    if (std::exchange(value_, value) == value) return;
    Show();
    Changed.Emit(value);
}

void Slider::Show() const {
    if (bar) bar->fill = value_;
    if (handle) handle->place.anchor = {{value_, 0.5F}, {value_, 0.5F}};
}

void SliderGrip::OnDrag(const PointerEvent& event) {
    const Rect box = Object().Box();
    // A pointer 50 into a box 200 wide gives 0.25; SetValue clamps pointers beyond the ends.
    Object().Get<Slider>()->SetValue((Object().FromWorld(event.position).x - box.min.x) / box.Size().x);
}

}  // namespace dwellmix
