#include "tests/support/target.h"

#include <algorithm>

#include "platform/scene/stage.h"

namespace dwellmix {
namespace {

void Collect(const SceneObject& parent, std::string_view path, std::vector<SceneObject*>& matches) {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : parent.Children()) {
        if (child->IsDestroyed()) continue;
        const bool isNamed = child->name == path.substr(0, slash);
        if (isNamed && slash == path.npos) matches.push_back(child);
        Collect(*child, isNamed && slash != path.npos ? path.substr(slash + 1) : path, matches);
    }
}

bool Reaches(Vec2 point, const SceneObject& object) {
    Stage& stage = Stage::Current();
    if (!Rect::Around({0, 0}, stage.ScreenSize()).Contains(point)) return false;
    const SceneObject* hit = stage.ObjectAt(point);
    // A label or picture is tapped by way of the button that it lies on.
    return hit && (hit->IsBelow(object) || (!object.takesPointer && object.IsBelow(*hit)));
}

}  // namespace

std::vector<SceneObject*> Target::Matches() const {
    std::vector<SceneObject*> matches;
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
    static constexpr float kShares[] = {0, -0.2F, 0.2F, -0.4F, 0.4F};
    for (const SceneObject* match : Matches()) {
        if (!IsShown(*match)) continue;
        const Rect box = match->WorldBox();
        for (const float y : kShares) {
            for (const float x : kShares) {
                const Vec2 point = box.Centre() + box.Size() * Vec2{x, y};
                if (Reaches(point, *match)) return point;
            }
        }
    }
    return std::nullopt;
}

std::string Target::WhyUnreachable() const {
    const SceneObject* object = Best();
    if (!object) return "there is no such object";
    if (!IsShown(*object)) return PathOf(*object) + " is hidden";
    const SceneObject* hit = Stage::Current().ObjectAt(object->WorldBox().Centre());
    return PathOf(*object) + (hit && !hit->IsBelow(*object) ? " gives way to " + PathOf(*hit)
                                                            : " is off screen, clipped or takes no pointer");
}

bool IsShown(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->alpha <= 0 || above->IsDestroyed()) return false;
    }
    return object.IsActiveInScene();
}

std::string PathOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent && parent->Parent() ? PathOf(*parent) + '/' + object.name : object.name;
}

}  // namespace dwellmix
