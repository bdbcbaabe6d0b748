// Keeps a picture of the window as the strokes at the bottom of the list leave it, such as the scene under a popup
// that fades in, so that a frame which changes only what lies over them starts from a copy rather than painting them.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/desktop/frame_damage.h"

namespace dwellmix {

/// How a frame uses the layer: first the strokes below `extendFrom` are painted again in `repaint`, then those from
/// there up to `split` over the whole layer, and the window's changed parts start as a copy of it.
struct LayerPlan {
    /// The strokes below this one are in the layer, and the window's changed parts start as its copy; none when zero.
    std::size_t split = 0;
    /// Parts of the layer in which its strokes below `extendFrom` are painted again.
    std::vector<PixelBox> repaint;
    /// The strokes from this one up to `split` join the layer, painted over the whole of it.
    std::size_t extendFrom = 0;
    /// The window itself shows what the strokes below `split` leave, but in `repaint`, and serves as the layer.
    bool inWindow = false;
};

/// The first stroke, counted from the bottom, by which the strokes that differ from the last frame's, place by place,
/// cover an eighth of the window: where a fading popup starts, above the small things that pulse beneath it. The
/// number of strokes when they cover less.
std::size_t ChangingTop(std::span<const Stroke> now, std::span<const Stroke> last, const PixelBox& window);

class FrameLayer {
public:
    /// Plans a frame that paints `changed`; `top` is its `ChangingTop`, and `shown` made what the window shows, when
    /// that is known. `hasLayer` says whether the painter has a layer, or still holds what was painted into it, and is
    /// asked only when one would serve, so that a window with no popup has none made.
    LayerPlan Next(std::span<const Stroke> strokes, std::size_t top, std::span<const PixelBox> changed,
                   const PixelBox& window, std::span<const Stroke> shown, const std::function<bool()>& hasLayer);

private:
    /// The strokes that made what the layer holds.
    std::vector<Stroke> held_;
    PixelBox window_;
};

}  // namespace dwellmix
