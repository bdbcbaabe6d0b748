// Arranges the active children of its object in a row, a column or a grid, every frame, by their own sizes.
#pragma once

#include "platform/scene/scene_object.h"

namespace dwellmix {

struct LayoutOptions {
    Vec2 spacing{0};
    Insets padding{};
    /// Where the children sit when there is room to spare, as shares of it from the bottom left.
    Vec2 align{0.5F};
    /// Sizes the object to its children, along each side on which it does not stretch.
    bool fitContent = false;
};

class LayoutGroup : public Component {
public:
    static constexpr int kRow = 0;
    static constexpr int kColumn = 1;

    /// Children run from the left and then from the top, `columnCount` to a line; `kRow` never breaks the line.
    explicit LayoutGroup(int columnCount, const LayoutOptions& layout = {}) : columns(columnCount), options(layout) {}

    int columns;
    LayoutOptions options;

    void OnLayout() override;

private:
    struct Line {
        std::size_t end;
        Vec2 size;
    };
    Line LineFrom(std::size_t first) const;
};

}  // namespace dwellmix
