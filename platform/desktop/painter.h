// The little that the renderer asks of a graphics card or of the processor. All is in pixels, with y down.
#pragma once

#include <memory>
#include <span>

#include "platform/desktop/surface.h"

struct SDL_Window;

namespace dwellmix {

/// A surface in a painter's keeping. It must die before that painter.
class Texture {
public:
    virtual ~Texture() = default;
};

/// A part of a texture or, without one, a patch of plain colour.
struct Patch {
    Texture* texture = nullptr;
    /// The part drawn, in the texture's pixels.
    Rect part;
    /// When not empty, only this fan of triangles is drawn: its hub, then its rim.
    std::span<const Vec2> fan;
    Transform toScreen;
    PixelBox clip;
    Colour tint;
    bool additive = false;
    /// The texture stands in, for the few frames in which the size shown changes, for one made to that size. It may
    /// be sampled coarsely, which is several times quicker and unseen in motion.
    bool standIn = false;
};

class IPainter {
public:
    virtual ~IPainter() = default;

    /// Starts a frame and gives its size; zero when nothing can be drawn.
    virtual Vec2 Begin() = 0;
    /// Whether the frame just begun still holds the pixels of the last one shown. Otherwise they are undefined.
    virtual bool KeptLastFrame() const = 0;
    virtual std::unique_ptr<Texture> Upload(Surface surface, bool opaque) = 0;
    virtual void Paint(const Patch& patch) = 0;
    virtual Bitmap ReadBack() = 0;
    /// Shows the frame, of which only these parts have changed.
    virtual void Present(std::span<const PixelBox> changed) = 0;
    /// Whether stretching costs nothing, so that an enlarged copy of a picture is a waste.
    virtual bool StretchesFreely() const = 0;

    /// Whether it has a layer of the frame's size: pixels of its own, which it can paint into and copy from, and
    /// which keep what was painted into them while it answers true. The first call has one made on another thread,
    /// and it answers false until that is there.
    virtual bool HasLayer() { return false; }
    /// Paints into the layer rather than the frame, until it is called with false.
    virtual void PaintIntoLayer(bool /*into*/) {}
    /// Copies a part of the layer into the frame.
    virtual void CopyFromLayer(const PixelBox& /*part*/) {}
};

std::unique_ptr<IPainter> MakeOffscreenPainter(int width, int height);
std::unique_ptr<IPainter> MakeSoftwarePainter(SDL_Window& window);
/// Null when the window cannot have an accelerated renderer.
std::unique_ptr<IPainter> MakeGpuPainter(SDL_Window& window);

}  // namespace dwellmix
