/*
 * Creates layout groups, bare or wrapped in a scroll view, through two shared helpers. The number
 * of columns picks the shape: the row and column constants of `LayoutGroup` travel in the same
 * argument as a real count. The public functions for groups supply little more than that number,
 * the spacing and the alignment.
 */
#include "foundation/widgets/kit/containers.h"

namespace dwellmix::kit {
namespace {

/// Keeps the outlines and badges of the first and last child inside the clip.
constexpr float kScrollPadding = 12;

SceneObject& Group(SceneObject& parent, std::string name, const Placement& place, int columns,
                   const LayoutOptions& options) {
    return parent.AddChild(std::move(name), place).Add<LayoutGroup>(columns, options).Object();
}

ScrollView& Scroll(SceneObject& parent, std::string name, const Placement& place, int columns, Vec2 spacing) {
    SceneObject& view = parent.AddChild(std::move(name), place);
    // The content starts with no size of its own and grows to fit its children, which gives the
    // view something to scroll.
    SceneObject& content = Group(view, "Content", {}, columns,
                                 {.spacing = spacing, .padding = Insets::All(kScrollPadding), .fitContent = true});
    // Only a row scrolls sideways; columns and grids both scroll vertically.
    return view.Add<ScrollView>(content, columns == LayoutGroup::kRow ? Axis::Horizontal : Axis::Vertical);
}

}  // namespace

SceneObject& Layer(SceneObject& parent, std::string name, int sortingOrder) {
    SceneObject& object = parent.AddChild(std::move(name), Placement::Fill());
    object.sortingOrder = sortingOrder;
    return object;
}

SceneObject& Row(SceneObject& parent, std::string name, const Placement& place, float spacing, float align) {
    // `align` moves the children along the row; across it they stay centred at 0.5.
    return Group(parent, std::move(name), place, LayoutGroup::kRow, {.spacing = {spacing, 0}, .align = {align, 0.5F}});
}

SceneObject& Column(SceneObject& parent, std::string name, const Placement& place, float spacing, float align) {
    return Group(parent, std::move(name), place, LayoutGroup::kColumn,
                 {.spacing = {0, spacing}, .align = {0.5F, align}});
}

SceneObject& Grid(SceneObject& parent, std::string name, const Placement& place, int columns, Vec2 spacing) {
    return Group(parent, std::move(name), place, columns, {.spacing = spacing});
}

ScrollView& ScrollRow(SceneObject& parent, std::string name, const Placement& place, float spacing) {
    ScrollView& view = Scroll(parent, std::move(name), place, LayoutGroup::kRow, {spacing, 0});
    // Matters when the children are narrower than the view; columns and grids keep the default.
    view.centreShortContent = true;
    return view;
}

ScrollView& ScrollColumn(SceneObject& parent, std::string name, const Placement& place, float spacing) {
    return Scroll(parent, std::move(name), place, LayoutGroup::kColumn, {0, spacing});
}

ScrollView& ScrollGrid(SceneObject& parent, std::string name, const Placement& place, int columns, Vec2 spacing) {
    return Scroll(parent, std::move(name), place, columns, spacing);
}

}  // namespace dwellmix::kit
