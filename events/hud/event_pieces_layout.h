// The pieces that the event screens have in common.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

struct LevelEmblemParts {
    Image& emblem;
    Text& level;
};

/// An event's emblem, with the level on a badge at its foot.
LevelEmblemParts AddLevelEmblem(SceneObject& parent, Sprite emblem, const Placement& place);
/// A time left beside a clock, on a tag that is the text's parent.
Text& AddClockTag(SceneObject& parent, const Placement& place);

}  // namespace dwellmix
