// Small components that change how the pictures of an object look or take the pointer.
#pragma once

#include "platform/scene/component.h"

namespace dwellmix {

/// Greys out every shown image from its object down.
class GrayAllImage : public Component {
public:
    void DoGray();
    void UndoGray();

private:
    void SetGrey(bool grey);

    bool isGrey_ = false;
};

/// Spins its object clockwise.
class Rotate : public Component {
public:
    void OnUpdate(float deltaTime) override;
};

/// Lets the pointer through the transparent pixels of its object's image.
class CustomZoneClick : public Component {
public:
    float alphaHitTestMinimumThreshold = 0.1F;

    void OnCreate() override;
};

}  // namespace dwellmix
