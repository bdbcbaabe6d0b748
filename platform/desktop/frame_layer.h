// Keeps a picture of the window as the strokes at the bottom of the list leave it, such as the scene under a popup
// that fades in, so that a frame which changes only what lies over them starts from a copy rather than painting them.
#pragma once

#include <array>
#include <functional>
#include <optional>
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
    /// The window already shows what the strokes below `split` leave, but in these parts, so only they are copied
    /// from the layer; or painted, when there is `noLayer`.
    std::optional<std::vector<PixelBox>> shownBut;
    bool noLayer = false;
};

/// The first stroke, counted from the bottom, by which the strokes that differ from the last frame's, place by place,
/// cover an eighth of the window: where a fading popup starts, above the small things that pulse beneath it. The
/// number of strokes when they cover less.
std::size_t ChangingTop(std::span<const Stroke> now, std::span<const Stroke> last, const PixelBox& window);

class FrameLayer {
public:
    /// Plans a frame that paints `changed`; `top` is its `ChangingTop`, and `shown` made what the window shows, when
    /// that is known. `hasLayer` says whether the painter has a layer, or still holds what was painted into it. It is
    /// asked from the second frame on, so that one is made before a popup appears, but not while the first frame is
    /// shown.
    LayerPlan Next(std::span<const Stroke> strokes, std::size_t top, std::span<const PixelBox> changed,
                   const PixelBox& window, std::span<const Stroke> shown, const std::function<bool()>& hasLayer);

private:
    /// Frames in which the strokes beneath small changes must stand still before the layer is made of them.
    static constexpr std::size_t kSteadyFrames = 30;

    /// The strokes beneath all that changed in the last `kSteadyFrames` frames; zero before there were so many.
    std::size_t SteadyBeneath() const;

    /// The strokes that made what the layer holds.
    std::vector<Stroke> held_;
    /// Those of the frame before.
    std::vector<Stroke> last_;
    /// The `FirstChange` of the latest frames, by turns; zero for those before the first.
    std::array<std::size_t, kSteadyFrames> firstChanges_{};
    PixelBox window_;
    long frames_ = 0;
};

}  // namespace dwellmix
