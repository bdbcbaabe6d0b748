// The pieces of a task's row, for the home screen's list and the events'.
#pragma once

#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/text.h"
#include "progression/tasks/task_card.h"

namespace dwellmix {

inline constexpr float kTaskRowHeight = 220;

/// An empty row, for the card's component to go on.
SceneObject& AddTaskRow(SceneObject& parent, std::string name, float width);

struct TaskRowParts {
    /// The cells and the heading: the right 900 of the row. The rest is free for pictures.
    SceneObject& details;
    Text& heading;
    Button& finish;
};

/// Fills the fields of a card that is on a row.
TaskRowParts BuildTaskRow(TaskCard& card);

/// A `DisplayItem` with a `Button`.
Template RequirementCellTemplate(Vec2 size);

}  // namespace dwellmix
