// A component that draws its object.
#pragma once

#include "platform/scene/draw_list.h"
#include "platform/scene/scene_object.h"

namespace dwellmix {

class Graphic : public Component {
public:
    using IsGraphic = void;

    /// Multiplied into all that it draws.
    Colour tint;

    /// `command` comes with the object's box, transform, clip and tint.
    virtual void Draw(DrawCommand command, std::vector<DrawCommand>& commands) = 0;
    /// Whether the pointer stops at a point within the box, given as shares of it from the bottom left.
    virtual bool IsSolidAt(Vec2 /*share*/) const { return true; }
};

}  // namespace dwellmix
