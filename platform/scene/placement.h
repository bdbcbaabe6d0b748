// Where an object's box sits in its parent's.
#pragma once

#include "platform/geometry.h"

namespace dwellmix {

/// Two points of the parent's box, as shares of its size from the bottom left. When apart, the child stretches.
struct Anchor {
    Vec2 min{0.5F}, max{0.5F};
};

namespace anchor {
inline constexpr Anchor Centre{};
inline constexpr Anchor Top{{0.5F, 1}, {0.5F, 1}};
inline constexpr Anchor Bottom{{0.5F, 0}, {0.5F, 0}};
inline constexpr Anchor Left{{0, 0.5F}, {0, 0.5F}};
inline constexpr Anchor Right{{1, 0.5F}, {1, 0.5F}};
inline constexpr Anchor TopLeft{{0, 1}, {0, 1}};
inline constexpr Anchor TopRight{{1, 1}, {1, 1}};
inline constexpr Anchor BottomLeft{{0, 0}, {0, 0}};
inline constexpr Anchor BottomRight{{1, 0}, {1, 0}};
inline constexpr Anchor Whole{{0, 0}, {1, 1}};
}  // namespace anchor

struct Placement {
    /// From the anchor to the pivot.
    Vec2 at{0};
    /// Added to the span between the anchor's two points: the size itself unless it stretches.
    Vec2 size{0};
    Anchor anchor{};
    /// The object's origin, about which it turns and scales, as shares of its size from the bottom left.
    Vec2 pivot{0.5F};

    /// All of the parent but for the insets.
    static Placement Fill(Insets in = {}) {
        return {{(in.left - in.right) / 2, (in.bottom - in.top) / 2},
                {-in.left - in.right, -in.top - in.bottom},
                anchor::Whole};
    }

    /// This placement, with `usual` as its size when it was given none.
    Placement SizedOr(Vec2 usual) const {
        return {at, size == Vec2{0} && anchor.min == anchor.max ? usual : size, anchor, pivot};
    }

    /// The box about the object's own origin.
    Rect BoxIn(const Rect& parent) const {
        const Vec2 full = size + parent.Size() * (anchor.max - anchor.min);
        return {-full * pivot, full * (1.0F - pivot)};
    }
    /// The point that `at` counts from, about the parent's origin.
    Vec2 AnchorIn(const Rect& parent) const {
        return parent.min + parent.Size() * (anchor.min + (anchor.max - anchor.min) * pivot);
    }
};

}  // namespace dwellmix
