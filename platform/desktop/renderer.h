// Turns draw lists into pixels, in a window or off screen. Text must come from a PangoTypesetter.
#pragma once

#include <memory>

#include "platform/scene/draw_list.h"

namespace dwellmix {

class IPainter;
class TextureCache;

class Renderer {
public:
    /// Draws in software into memory, with no display needed.
    Renderer(int width, int height);
    explicit Renderer(std::unique_ptr<IPainter> painter);
    ~Renderer();

    /// Draws one frame and shows it.
    void Draw(const DrawList& list);
    /// Draws one frame at its sharpest and gives its pixels without showing them.
    Bitmap Capture(const DrawList& list);

private:
    std::unique_ptr<IPainter> painter_;
    std::unique_ptr<TextureCache> textures_;
};

}  // namespace dwellmix
