/*
 * Turns names into objects by walking the current stage anew on every call, so a path can be named
 * before its object exists and follows whatever replaces it. Best picks one match to describe or
 * inspect, while ReachablePoint considers all of them. Reachability is settled by hit tests at
 * sample points, so whatever lies on top of an object counts against it.
 */
#include "tests/support/target.h"

#include <algorithm>

#include "platform/scene/stage.h"

namespace dwellmix {
namespace {

// Parents come before their children in the result. Once a child matches the first name, its
// subtree is searched for the rest alone, at any depth: for "Shop/Close", everything below Shop is
// searched for "Close", so Shop, Window, Close matches too. Below a match of the last name the
// search goes on, so nested objects of the same name are all found.
void Collect(const SceneObject& parent, std::string_view path, std::vector<SceneObject*>& matches) {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : parent.Children()) {
        if (child->IsDestroyed()) continue;
        const bool isNamed = child->name == path.substr(0, slash);
        if (isNamed && slash == path.npos) matches.push_back(child);
        Collect(*child, isNamed && slash != path.npos ? path.substr(slash + 1) : path, matches);
    }
}

/// Whether the pointer, landing on `hit`, reaches the object.
bool Reaches(const SceneObject* hit, const SceneObject& object) {
    // A label or picture is tapped by way of the button that it lies on.
    return hit && (hit->IsBelow(object) || (!object.TakesPointer() && object.IsBelow(*hit)));
}

}  // namespace

std::vector<SceneObject*> Target::Matches() const {
    std::vector<SceneObject*> matches;
    // A target made from a pointer never falls back on its name: when that pointer was null or its
    // object is destroyed, there are no matches.
    if (!object_) {
        Collect(Stage::Current().Root(), path_, matches);
    } else if (*object_ && !(*object_)->IsDestroyed()) {
        matches.push_back(object_->Get());
    }
    return matches;
}

SceneObject* Target::Best() const {
    const auto matches = Matches();
    const auto shown = std::ranges::find_if(matches, [](const SceneObject* match) { return IsShown(*match); });
    return shown != matches.end() ? *shown : matches.empty() ? nullptr : matches.front();
}

std::optional<Vec2> Target::ReachablePoint() const {
    return ReachablePointOfAny(Matches());
}

std::string Target::WhyUnreachable() const {
    const SceneObject* object = Best();
    if (!object) return "there is no such object";
    if (!IsShown(*object)) return PathOf(*object) + " is hidden";
    // Only the centre is probed here, so the object named is what covers the centre, though other
    // points were tried as well.
    const SceneObject* hit = Stage::Current().ObjectAt(object->WorldBox().Centre());
    return PathOf(*object) + (hit && !hit->IsBelow(*object) ? " gives way to " + PathOf(*hit)
                                                            : " is off screen, clipped or takes no pointer");
}

std::optional<Vec2> ReachablePointOfAny(std::span<SceneObject* const> objects) {
    // Offsets from the centre in shares of the box, centre first, giving 25 points per object. A
    // box 100 wide is tried at 0, -20, 20, -40 and 40, so an object that is partly covered can
    // still be reached beside the cover.
    static constexpr float kShares[] = {0, -0.2F, 0.2F, -0.4F, 0.4F};
    Stage& stage = Stage::Current();
    const Rect screen = Rect::Around({0, 0}, stage.ScreenSize());
    std::vector<Vec2> points;
    // Runs parallel to the points: the index given to the callback below finds both the point and
    // the object it was taken from.
    std::vector<const SceneObject*> owners;
    for (const SceneObject* object : objects) {
        if (!IsShown(*object)) continue;
        const Rect box = object->WorldBox();
        for (const float y : kShares) {
            for (const float x : kShares) {
                const Vec2 point = box.Centre() + box.Size() * Vec2{x, y};
                if (!screen.Contains(point)) continue;
                points.push_back(point);
                owners.push_back(object);
            }
        }
    }
    std::optional<Vec2> reachable;
    stage.ObjectsAt(points, [&](std::size_t index, const SceneObject* hit) {
        if (Reaches(hit, *owners[index])) reachable = points[index];
        return !reachable;
    });
    return reachable;
}

// A faded ancestor hides all that is below it, whatever the object's own alpha, so the whole chain
// is climbed. Any alpha above zero counts as shown, even in the middle of a fade.
bool IsShown(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->alpha <= 0 || above->IsDestroyed()) return false;
    }
    return object.IsActiveInScene();
}

// The root's name is left out of the path of anything below it.
std::string PathOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent && parent->Parent() ? PathOf(*parent) + '/' + object.name : object.name;
}

}  // namespace dwellmix
