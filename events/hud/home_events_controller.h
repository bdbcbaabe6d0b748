// Where the home screen's two event buttons lead.
#pragma once

#include "platform/scene/component.h"
#include "progression/ports.h"

namespace dwellmix {

class HomeEventsController : public Component, public IHomeEvents {
public:
    void OnBtnPlayEventClick() override;
    void OnBtnPlaySeasonEventClick() override;
    void ShowSeasonIntro(SceneObject& parent) override;
    DateTime SeasonEndDate() const override;
};

}  // namespace dwellmix
