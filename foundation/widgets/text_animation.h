// Follows its object's text with dots that grow and shrink.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace dwellmix {

class TextAnimation : public Component {
public:
    /// Seconds a step.
    float Time = 0.25F;
    std::string ShowText = "Loading";
    /// When set, the text key that `ShowText` is taken from.
    std::string Label;

    /// Starts the dots again.
    void OnShow();
    void SetText(std::string text);
    void OnHide();

    void OnEnable() override { OnShow(); }

private:
    Routine ShowDots();
    void Write(std::string text);
};

}  // namespace dwellmix
