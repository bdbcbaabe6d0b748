// The screen that covers a switch between scenes, with its progress bar.
#pragma once

#include "platform/scene/widgets/image.h"

namespace dwellmix {

class LoadingSceneController : public Component {
public:
    Ref<Image> loadingForground;
    Ref<Image> loadingBackground;
    /// Uncovers the bar's pattern as far as it is filled.
    Ref<SceneObject> loadingMask;
    Ref<SceneObject> canvasGroup;
    /// Width of the mask when the bar is full.
    float Fullsize = 1171;

    /// `fillPercent` runs from 0 to 1.
    void UpdateLoadingBar(float fillPercent);
    void FadeOutScene();
};

}  // namespace dwellmix
