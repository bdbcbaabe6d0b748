#include "platform/desktop/frame_layer.h"

#include <numeric>

namespace dwellmix {
namespace {

/// Changes that cover less than this share of the window are repainted in the layer as well as in the window.
constexpr long long kSmallShare = 8;
/// A frame whose changes cover a quarter of the window makes good use of the layer.
constexpr long long kLargeShare = 4;
/// The layer is made for a run of strokes that paints at least this many windows' worth of pixels, which is well
/// over the one that copying it costs.
constexpr double kLongRun = 1.5;
/// Frames after the last good use of the layer until its memory is let go of.
constexpr long kIdleFrames = 120;

long long AreaOf(std::span<const PixelBox> boxes) {
    return std::accumulate(boxes.begin(), boxes.end(), 0LL,
                           [](long long sum, const PixelBox& box) { return sum + Area(box); });
}

}  // namespace

std::size_t ChangingTop(std::span<const Stroke> now, std::span<const Stroke> last, const PixelBox& window) {
    long long area = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (i < last.size() && now[i] == last[i]) continue;
        area += Area(now[i].reach) + (i < last.size() ? Area(last[i].reach) : 0);
        if (area * kSmallShare >= Area(window)) return i;
    }
    return now.size();
}

LayerPlan FrameLayer::Next(std::span<const Stroke> strokes, std::size_t top, std::span<const PixelBox> changed,
                           const PixelBox& window, const std::function<bool()>& hasLayer) {
    if (window != window_) held_.clear();
    window_ = window;
    const bool whole = changed.size() == 1 && changed.front() == window;
    const bool large = AreaOf(changed) * kLargeShare >= Area(window);
    ++framesUnused_;
    if (changed.empty()) return {};

    LayerPlan plan;
    const std::size_t held = held_.size();
    if (held > 0 && strokes.size() >= held) {
        // Only the strokes that differ place by place need painting again, as in the window.
        DamageBoxes repaint;
        long long area = 0;
        for (std::size_t i = 0; i < held; ++i) {
            if (strokes[i] == held_[i]) continue;
            repaint.Add(held_[i].reach);
            repaint.Add(strokes[i].reach);
            area += Area(held_[i].reach) + Area(strokes[i].reach);
        }
        if (area * kSmallShare < Area(window)) {
            plan.repaint = repaint.Take(window);
            plan.extendFrom = held;
            // What has stood still on top of it joins it once the whole window is painted anyway.
            plan.split = whole && top > held && top < strokes.size() ? top : held;
        }
    }
    if (plan.split == 0 && whole && top > 0 && top < strokes.size()) {
        long long run = 0;
        for (std::size_t i = 0; i < top; ++i) run += Area(strokes[i].reach);
        if (run >= kLongRun * double(Area(window))) {
            // Asking may have the painter begin to make one.
            holding_ = true;
            if (hasLayer()) plan = {.split = top, .repaint = {window}, .extendFrom = top};
        }
    }
    held_.assign(strokes.begin(), strokes.begin() + std::ptrdiff_t(plan.split));
    if (plan.split > 0 && large) framesUnused_ = 0;
    return plan;
}

bool FrameLayer::Idle() const {
    return holding_ && framesUnused_ > kIdleFrames;
}

void FrameLayer::Forget() {
    held_.clear();
    holding_ = false;
    framesUnused_ = 0;
}

}  // namespace dwellmix
