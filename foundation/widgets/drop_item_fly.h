// A pooled icon that flies along a curve to a target, and then returns to its pool.
#pragma once

#include <functional>

#include "platform/geometry.h"
#include "platform/scene/component.h"

namespace dwellmix {

class DropItemFly : public Component {
public:
    /// To a point of the world; at speed 1 in about half a second. On a hidden object nothing happens.
    void DOMove(Vec2 target, float speed, std::function<void()> callback);

private:
    Routine Fly(Vec2 target, float speed, std::function<void()> callback);
};

}  // namespace dwellmix
