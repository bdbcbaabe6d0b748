// The wipe from a furniture's old picture to its new one, from left to right. Its object is shown only meanwhile.
#pragma once

#include <functional>

#include "platform/scene/widgets/image.h"

namespace dwellmix {

class MovingMaskTransactionEffect : public Component {
public:
    /// Pixels a frame.
    static constexpr float Speed = 60;

    /// The pictures' width.
    float EndPos = 0;
    Ref<Image> NewImage;
    Ref<Image> OldImage;
    /// Clips the old picture to what the wipe has not yet reached, so it shrinks towards its right edge.
    Ref<SceneObject> RectTransformMask;

    /// Shows the old picture alone.
    void Prepare(Sprite oldImage);
    /// Each is ignored while a wipe runs. The callback may be empty.
    void DoAnimation(std::function<void()> callback);
    void StartAnimation(Sprite oldImage, std::function<void()> callback);

    void OnUpdate(float deltaTime) override;

private:
    void SetWiped(float width);

    bool isDoiongAnimation = false;
    float wiped_ = 0;
    std::function<void()> callback_;
};

}  // namespace dwellmix
