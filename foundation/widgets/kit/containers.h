// Rows, columns, grids and scrolling lists. Each function adds one child to `parent`.
#pragma once

#include <string>

#include "platform/scene/widgets/layout_group.h"
#include "platform/scene/widgets/scroll_view.h"

namespace dwellmix::kit {

/// As large as the screen, on one of the layers of the theme.
SceneObject& Layer(SceneObject& parent, std::string name, int sortingOrder);

/// `align` runs from 0, the left, to 1, the right.
SceneObject& Row(SceneObject& parent, std::string name, const Placement& place, float spacing, float align = 0.5F);
/// `align` runs from 0, the bottom, to 1, the top.
SceneObject& Column(SceneObject& parent, std::string name, const Placement& place, float spacing, float align = 0.5F);
SceneObject& Grid(SceneObject& parent, std::string name, const Placement& place, int columns, Vec2 spacing);

/// Children go into the view's `Content()`, which grows with them.
ScrollView& ScrollRow(SceneObject& parent, std::string name, const Placement& place, float spacing);
ScrollView& ScrollColumn(SceneObject& parent, std::string name, const Placement& place, float spacing);
ScrollView& ScrollGrid(SceneObject& parent, std::string name, const Placement& place, int columns, Vec2 spacing);

}  // namespace dwellmix::kit
