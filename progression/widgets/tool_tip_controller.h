// A tip that goes away at the next press anywhere.
#pragma once

#include <string>

#include "platform/scene/stage.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

class ToolTipController : public Component {
public:
    Ref<SceneObject> tipPanel;
    Ref<Text> descriptionText;

    void InitWithMessage(std::string message) {
        descriptionText->SetText(std::move(message));
        tipPanel->SetActive(true);
        isTipOpen = true;
        // A quick tap presses and opens the tip within one frame.
        openingPress_ = Stage::Current().Pointer().WentDown();
    }

    void OnUpdate(float /*deltaTime*/) override {
        if (std::exchange(openingPress_, false) || !isTipOpen || !Stage::Current().Pointer().WentDown()) return;
        tipPanel->SetActive(false);
        isTipOpen = false;
    }

private:
    bool isTipOpen = false;
    bool openingPress_ = false;
};

}  // namespace dwellmix
