/*
 * Lays the children out in lines from the top down and can fit the object to them. `OnLayout` goes
 * through the lines twice, as alignment needs the size of the whole before the first child is
 * placed; both passes take their breaks from `LineFrom`, so they agree.
 */
#include "platform/scene/widgets/layout_group.h"

#include <algorithm>

namespace dwellmix {
namespace {

bool TakesRoom(const SceneObject& child) {
    return child.IsActive() && !child.IsDestroyed();
}

}  // namespace

LayoutGroup::Line LayoutGroup::LineFrom(std::size_t first) const {
    const auto children = Object().Children();
    Line line{first, {0, 0}};
    // `count` leaves out children that take no room, but `end` passes them: with 2 columns and the
    // children A, a hidden one, B and C, the line ends at C.
    for (int count = 0; line.end < children.size(); ++line.end) {
        if (!TakesRoom(*children[line.end])) continue;
        if (columns != kRow && count == columns) break;
        const Vec2 size = children[line.end]->Size();
        line.size = {line.size.x + size.x + (count++ > 0 ? options.spacing.x : 0), std::max(line.size.y, size.y)};
    }
    return line;
}

void LayoutGroup::OnLayout() {
    SceneObject& object = Object();
    const auto children = object.Children();
    Vec2 content{0};
    for (std::size_t first = 0; first < children.size();) {
        const Line line = LineFrom(first);
        content = {std::max(content.x, line.size.x), content.y + line.size.y + (first > 0 ? options.spacing.y : 0)};
        first = line.end;
    }

    const Insets& padding = options.padding;
    const Vec2 padded = content + Vec2{padding.left + padding.right, padding.top + padding.bottom};
    for (int axis = 0; axis < 2 && options.fitContent; ++axis) {
        // Between spread anchors the size follows the parent, so only an axis with a single anchor
        // is fitted.
        if (object.place.anchor.min[axis] == object.place.anchor.max[axis]) object.place.size[axis] = padded[axis];
    }

    // Read after the fitting, which may have changed it.
    const Rect box = object.Box();
    const Vec2 corner = box.min + Vec2{padding.left, padding.bottom} + (box.Size() - padded) * options.align;
    float top = corner.y + content.y;
    for (std::size_t first = 0; first < children.size();) {
        const Line line = LineFrom(first);
        // A grid's last line keeps to its columns.
        float left = corner.x + (columns == kColumn ? (content.x - line.size.x) * options.align.x : 0);
        for (; first < line.end; ++first) {
            SceneObject& child = *children[first];
            if (!TakesRoom(child)) continue;
            const Vec2 size = child.Size();
            const float bottom = top - line.size.y + (line.size.y - size.y) * options.align.y;
            // A position is that of the pivot, so the corner is shifted by the pivot's share of
            // the size.
            child.SetLocalPosition(Vec2{left, bottom} + size * child.place.pivot);
            left += size.x + options.spacing.x;
        }
        top -= line.size.y + options.spacing.y;
    }
}

}  // namespace dwellmix
