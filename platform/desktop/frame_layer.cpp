#include "platform/desktop/frame_layer.h"

namespace dwellmix {
namespace {

/// Changes that cover less than this share of the window are repainted in the layer as well as in the window.
constexpr long long kSmallShare = 8;
/// The layer is made for a run of strokes that paints at least this many windows' worth of pixels, which is well
/// over the one that copying it costs.
constexpr double kLongRun = 1.5;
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
                           const PixelBox& window, bool kept, std::span<const Stroke> shown) {
    if (window != window_ || !kept) held_.clear();
    window_ = window;
    if (changed.empty() || !kept) return {};
    const bool whole = changed.size() == 1 && changed.front() == window;
    const auto longRun = [&](std::span<const Stroke> run) {
        long long area = 0;
        for (const Stroke& stroke : run) area += Area(stroke.reach);
        return area >= kLongRun * double(Area(window));
    };

    LayerPlan plan;
    // When all that changes lies over what the window shows, as when a popup appears, copying that costs less than
    // painting it again.
    const bool adopted =
        held_.empty() && whole && !shown.empty() && top >= shown.size() && top < strokes.size() && longRun(shown);
    if (adopted) held_.assign(shown.begin(), shown.end());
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
    plan.fromWindow = adopted && plan.split > 0;
    if (plan.split == 0 && whole && top > 0 && top < strokes.size() && longRun(strokes.first(top))) {
        plan = {.split = top, .repaint = {window}, .extendFrom = top};
    }
    held_.assign(strokes.begin(), strokes.begin() + std::ptrdiff_t(plan.split));
    return plan;
}

}  // namespace dwellmix
