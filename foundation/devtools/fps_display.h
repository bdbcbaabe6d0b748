// The developers' overlay of the frame time and the version.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace dwellmix {

class Text;

class FPSDisplay : public Component {
public:
    std::string Version;
    Ref<Text> txtFrameTime;
    Ref<Text> txtVersion;

    void OnUpdate(float) override;

private:
    /// Smoothed, in real seconds.
    float deltaTime = 0;
};

}  // namespace dwellmix
