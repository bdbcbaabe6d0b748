// What a test points at: an object, or the name or path of one. "Shop/Close" is a Close anywhere below a Shop.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace dwellmix {

class Target {
public:
    Target(const char* path) : path_(path) {}
    Target(std::string path) : path_(std::move(path)) {}
    Target(SceneObject* object) : path_(object ? object->name : "(null)"), object_(object) {}
    Target(SceneObject& object) : Target(&object) {}
    Target(const Component* component) : Target(component ? &component->Object() : nullptr) {}
    Target(const Component& component) : Target(&component) {}
    template <class T>
    Target(const Ref<T>& reference) : Target(reference.Get()) {}

    const std::string& Name() const { return path_; }
    /// Every object that it can mean, in the tree's order.
    std::vector<SceneObject*> Matches() const;
    /// The first match that is shown, else the first, else null.
    SceneObject* Best() const;
    /// A point of the screen at which the pointer reaches one of the matches.
    std::optional<Vec2> ReachablePoint() const;
    /// Why there is no such point.
    std::string WhyUnreachable() const;

private:
    std::string path_;
    std::optional<Ref<SceneObject>> object_;
};

/// A point of the screen at which the pointer reaches one of the objects, found with one look at the scene.
std::optional<Vec2> ReachablePointOfAny(std::span<SceneObject* const> objects);
/// Active in the scene, and not faded out.
bool IsShown(const SceneObject& object);
/// The names from the scene down to the object.
std::string PathOf(const SceneObject& object);

}  // namespace dwellmix
