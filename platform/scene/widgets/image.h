// Shows a sprite in its object's box.
#pragma once

#include "platform/scene/graphic.h"

namespace dwellmix {

class Image : public Graphic {
public:
    enum class Fit {
        Stretch,  ///< to the box, nine-sliced when the sprite has borders
        Contain,  ///< whole and in proportion
        Cover,    ///< in proportion, reaching beyond the box on one side
        Plain,    ///< no sprite: the box in the tint
    };

    explicit Image(Sprite shown = {}, Fit shownFit = Fit::Stretch) : sprite(std::move(shown)), fit(shownFit) {}

    /// Without one, nothing is drawn.
    Sprite sprite;
    Fit fit;
    bool grey = false;
    bool additive = false;
    FillMode fillMode = FillMode::Horizontal;
    float fill = 1;
    /// Size of the nine-slice borders against the sprite's own.
    float sliceScale = 1;
    /// Above 0, the pointer passes through pixels that are less opaque than this.
    float alphaHitThreshold = 0;

    /// Gives the object the sprite's own size.
    void SetNativeSize();

    void Draw(DrawCommand command, std::vector<DrawCommand>& commands) override;
    bool IsSolidAt(Vec2 share) const override;
    /// In world space, the part of the box that its sprite draws on, without the sprite's transparent margins.
    Rect DrawnBox() const;

private:
    Vec2 SizeIn(Vec2 box) const;
};

/// Has the large pictures on `root` and below it, shown or not, decoded on other threads, for a screen that is about
/// to show: the frame that shows it then only copies them. Only while the stage is drawn frame after frame.
void DecodeAhead(const SceneObject& root);
/// The same for one picture, whatever its size. Whether it is still being decoded tells `IsDecodingAhead`.
void DecodeAhead(const Picture& picture);

}  // namespace dwellmix
