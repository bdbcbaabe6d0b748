// Turns draw lists into pixels, in a window or off screen. Text must come from a PangoTypesetter.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/draw_list.h"

namespace dwellmix {

class FrameDamage;
class FrameLayer;
class IPainter;
struct PixelBox;
class TextureCache;

class Renderer {
public:
    /// Draws in software into memory, with no display needed.
    Renderer(int width, int height);
    explicit Renderer(std::unique_ptr<IPainter> painter);
    ~Renderer();

    /// Paints and shows only what differs from the frame before, and nothing at all when nothing does; false then.
    bool Draw(const DrawList& list);
    /// Draws one frame whole at its sharpest and gives its pixels without showing them.
    Bitmap Capture(const DrawList& list);
    /// The pixels as the last frame left them.
    Bitmap Shown();
    /// The last frame left a picture that is fading in for a later one, to keep its time.
    bool LeftForLater() const;
    /// The last frame showed a stand-in for something that has just come to rest, which a later one sharpens.
    bool Settling() const;
    /// The pixels shown are lost, as when a window changes size: the next frame is painted whole.
    void Forget();

private:
    /// The parts of the window painted.
    std::vector<PixelBox> Paint(const DrawList& list, bool exact);

    std::unique_ptr<IPainter> painter_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FrameDamage> damage_;
    std::unique_ptr<FrameLayer> layer_;
};

}  // namespace dwellmix
