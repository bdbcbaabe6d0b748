#include "platform/desktop/frame_layer.h"

#include <algorithm>
#include <optional>

namespace dwellmix {
namespace {

/// Changes that cover less than this share of the window are repainted in the layer as well as in the window.
constexpr long long kSmallShare = 8;
/// The layer is made for a run of strokes that paints at least this many windows' worth of pixels, which is well
/// over the one that copying it costs.
constexpr double kLongRun = 1.5;
/// The first of the strokes that differs from the last frame's in its place, below which all stood still.
std::size_t FirstChange(std::span<const Stroke> now, std::span<const Stroke> last) {
    return std::size_t(std::ranges::mismatch(now, last).in1 - now.begin());
}

/// Whether the strokes cover the parts `times` over between them.
bool CoversOver(std::span<const Stroke> strokes, std::span<const PixelBox> parts, double times) {
    long long area = 0, covered = 0;
    for (const PixelBox& part : parts) area += Area(part);
    for (const Stroke& stroke : strokes) {
        for (const PixelBox& part : parts) covered += Area(Within(stroke.reach, part));
    }
    return double(covered) >= times * double(area);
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

std::size_t FrameLayer::SteadyBeneath() const {
    return std::ranges::min(firstChanges_);
}

LayerPlan FrameLayer::Next(std::span<const Stroke> strokes, std::size_t top, std::span<const PixelBox> changed,
                           const PixelBox& window, std::span<const Stroke> shown,
                           const std::function<bool()>& hasLayer) {
    const bool sameWindow = window == window_;
    if (!sameWindow) held_.clear();
    window_ = window;
    firstChanges_[std::size_t(frames_) % kSteadyFrames] = sameWindow ? FirstChange(strokes, last_) : 0;
    last_.assign(strokes.begin(), strokes.end());
    const bool ready = ++frames_ > 1 && hasLayer();
    if (changed.empty()) return {};
    const bool whole = changed.size() == 1 && changed.front() == window;
    if (!ready) held_.clear();
    // Only the strokes that differ place by place need painting again, as in the window; none when they are many.
    const auto repaint = [&](std::span<const Stroke> was) -> std::optional<std::vector<PixelBox>> {
        if (strokes.size() < was.size()) return std::nullopt;
        DamageBoxes boxes;
        long long area = 0;
        for (std::size_t i = 0; i < was.size(); ++i) {
            if (strokes[i] == was[i]) continue;
            boxes.Add(was[i].reach);
            boxes.Add(strokes[i].reach);
            area += Area(was[i].reach) + Area(strokes[i].reach);
        }
        if (area * kSmallShare >= Area(window)) return std::nullopt;
        return boxes.Take(window);
    };
    const auto longRun = [&](std::size_t end) {
        long long area = 0;
        for (std::size_t i = 0; i < end; ++i) area += Area(strokes[i].reach);
        return ready && area >= kLongRun * double(Area(window));
    };

    LayerPlan plan;
    if (!held_.empty()) {
        if (auto boxes = repaint(held_)) {
            const std::size_t held = held_.size();
            // What has stood still on top of it joins it once the whole window is painted anyway.
            plan = {.split = whole && top > held && top < strokes.size() ? top : held,
                    .repaint = std::move(*boxes),
                    .extendFrom = held};
        }
    } else if (whole && !shown.empty() && top >= shown.size() && top < strokes.size()) {
        // All that changes lies over what the window shows, as when a popup appears: the window only needs what lies
        // over that, while the layer is made from the bottom.
        if (auto boxes = repaint(shown)) {
            const std::size_t split = shown.size();
            plan = {.split = split, .extendFrom = split, .shownBut = std::move(boxes), .noLayer = !longRun(split)};
            if (plan.noLayer) return plan;
            plan.repaint = {window};
        }
    }
    if (plan.split == 0 && whole && top > 0 && top < strokes.size() && longRun(top)) {
        plan = {.split = top, .repaint = {window}, .extendFrom = top};
    }
    // Small changes over a scene that stands still, such as the motions of a board at rest, start from a copy of what
    // lies beneath them all, once that is more than copying it costs.
    const std::size_t steady = SteadyBeneath();
    if (plan.split == 0 && !whole && ready && steady > 0 && steady < strokes.size() &&
        CoversOver(strokes.first(steady), changed, kLongRun)) {
        plan = {.split = steady, .repaint = {window}, .extendFrom = steady};
    }
    held_.assign(strokes.begin(), strokes.begin() + std::ptrdiff_t(plan.split));
    return plan;
}

}  // namespace dwellmix
