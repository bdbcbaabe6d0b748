// Where the home screen's two event buttons lead.
#pragma once

#include "events/hud/panel_event_controller.h"
#include "progression/ports.h"

namespace dwellmix {

// Implements IHomeEvents by forwarding: the Go and Yes taps pass straight to panel, so that
// reference must be set before either arrives, while the other calls are answered without it.
class HomeEventsController : public Component, public IHomeEvents {
public:
    Ref<PanelEventController> panel;

    void OnBtnPlayEventClick() override;
    void OnBtnPlaySeasonEventClick() override;
    void OnBtnGoCLick(int EventID) override { panel->OnBtnGoCLick(EventID); }
    void OnBtnConfirmYesClick() override { panel->OnBtnConfirmYesClick(); }
    void ShowSeasonIntro(SceneObject& parent) override;
    DateTime SeasonEndDate() const override;
};

}  // namespace dwellmix
