// Components that adapt a size to the shape that the screen has when they are created.
#pragma once

#include <vector>

#include "foundation/records/key_value.h"
#include "platform/scene/scene_object.h"

namespace dwellmix {

enum class ScreenRotation { Portrait, Landscape };

/// Scales its object on screens of about one ratio.
class AutoResizeObject : public Component {
public:
    dwellmix::ScreenRotation ScreenRotation = ScreenRotation::Landscape;
    float Raito = 1;
    float targetRaito = 1.3F;
    float targetSize = 0.8F;

    void OnCreate() override;
};

/// Scales two lists of objects, each by the first of its pairs of ratio and factor that fits the screen.
class AutoSizeObjects : public Component {
public:
    std::vector<Ref<SceneObject>> ListObjects;
    KeyValues SizeAlongRaito;
    dwellmix::ScreenRotation ScreenRotation = ScreenRotation::Landscape;
    float Raito = 1;
    std::vector<Ref<SceneObject>> ListOverLayObjects;
    KeyValues OverLaySizeAlongRaito;

    void OnCreate() override;
};

/// Scales its object so that the design matches the screen's width up to 4:3 and its height from 19:9.
class CanvasDynamicAdjust : public Component {
public:
    /// 0 for the width and 1 for the height; it goes beyond both on screens of more extreme shapes.
    static float MatchFor(Vec2 screenSize);

    void OnCreate() override;
};

}  // namespace dwellmix
