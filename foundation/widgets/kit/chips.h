// Small displays of things and amounts. With no size, each has its usual one.
#pragma once

#include <string>
#include <string_view>

#include "foundation/widgets/display_item.h"
#include "foundation/widgets/kit/theme.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/slider.h"

namespace dwellmix::kit {

struct LabelledParts {
    SceneObject& root;
    Text& label;
};

struct CounterParts {
    SceneObject& root;
    Image& icon;
    Text& amount;
    Button& plus;
};

struct BarParts {
    SceneObject& root;
    Slider& slider;
    Image& fill;
    Text& label;
};

/// An item in a well. The text sits on a tag at its corner; the sub-object, hidden at first, marks it as collected.
DisplayItem& ItemChip(SceneObject& parent, std::string name, const Placement& place = {});
/// A prize on gold, with its amount beneath.
DisplayItem& RewardChip(SceneObject& parent, std::string name, const Placement& place = {});

/// Short white text on a flat colour, such as a level or a time left.
LabelledParts Pill(SceneObject& parent, std::string name, Material material, const Placement& place,
                   std::string key = {});
/// A round count for the corner of a button.
LabelledParts Badge(SceneObject& parent, std::string name, Material material, const Placement& place);
/// An exclamation mark for the corner of a button that has something waiting.
SceneObject& AlertDot(SceneObject& parent, std::string name, const Placement& place);

/// One currency of the top bar.
CounterParts Counter(SceneObject& parent, std::string name, std::string_view icon, const Placement& place);
BarParts ProgressBar(SceneObject& parent, std::string name, const Placement& place);

}  // namespace dwellmix::kit
