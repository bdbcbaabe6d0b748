// What a tutorial points at.
#pragma once

#include <functional>

namespace dwellmix {

class SceneObject;

/// Asked every frame, so that a spotlight or a hand stays on a thing that moves or is rebuilt. Null while it is
/// missing.
using Spot = std::function<SceneObject*()>;

}  // namespace dwellmix
