// A popup that says one thing.
#pragma once

#include <string>

#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

// Sets the text before showing the popup, so it opens with the new message; a later call replaces
// the message.
class PanelInfomationController : public Component {
public:
    Ref<AnimatedPopup> view;
    Ref<Text> txtDes;

    void OnShow(std::string title) {
        txtDes->SetText(std::move(title));
        view->Show();
    }
    void OnHide() { view->Hide(); }
};

}  // namespace dwellmix
