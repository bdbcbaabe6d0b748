// Making objects from templates while the game runs. A template is a function that builds a tree under a parent.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/scene_object.h"

namespace dwellmix {

/// A template that can be stored, and that a pool tells from others by its name. `build` answers the root it made.
struct Template {
    std::string name;
    std::function<SceneObject&(SceneObject& parent)> build;

    explicit operator bool() const { return bool(build); }
    SceneObject& operator()(SceneObject& parent) const { return build(parent); }
};

/// When it ends, the components added during its life are created and enabled.
class CreationScope {
public:
    CreationScope();
    ~CreationScope();
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;

private:
    std::size_t mark_;
};

/// Calls `build(parent, args...)` and answers what it does, with the new components ready for use.
template <class Build, class... Args>
decltype(auto) Instantiate(Build&& build, SceneObject& parent, Args&&... args) {
    const CreationScope scope;
    return build(parent, std::forward<Args>(args)...);
}

}  // namespace dwellmix
