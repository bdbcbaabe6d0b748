// The pieces of a task's row, for the home screen's list and the events'.
#pragma once

#include "foundation/widgets/kit/popup.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/scroll_view.h"
#include "platform/scene/widgets/text.h"
#include "progression/tasks/task_card.h"

namespace dwellmix {

inline constexpr float kTaskRowHeight = 220;
/// Three rows and the edge of a fourth, which shows that the list goes on.
inline constexpr float kTallestTaskWindow = 900;

/// Fills the popup's body. The window shrinks to fit a short list, and is never taller than it was built.
ScrollView& AddTaskList(const kit::PopupParts& popup);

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
