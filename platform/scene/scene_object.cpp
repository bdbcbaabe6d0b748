/*
 * Keeps the scene tree and what follows from it: activity, positions, sibling order and the marks
 * that steer layout. Children are held by raw pointers that their parent deletes. `Destroy` only
 * flags and queues an object, so it remains among its siblings until it is freed, and searches
 * have to skip it. Changes of parent or activity both end in `RefreshActive`, which settles the
 * flags before it tells the components.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <cassert>

#include "platform/scene/stage.h"

namespace dwellmix {

// Each deleted child removes itself from `children_`, which is what ends the loop. Components go
// only after all children are gone.
SceneObject::~SceneObject() {
    while (!children_.empty()) delete children_.back();
    components_.clear();
    if (parent_) std::erase(parent_->children_, this);
}

SceneObject& SceneObject::AddChild(std::string childName, const Placement& childPlace) {
    SceneObject& child = *children_.emplace_back(new SceneObject(std::move(childName)));
    child.parent_ = this;
    child.place = childPlace;
    // Copied without any callback, since a new child has no components to tell.
    child.activeInScene_ = activeInScene_;
    return child;
}

void SceneObject::SetParent(SceneObject& parent) {
    // The root cannot be moved, and moving an object below itself would close the tree into a
    // loop.
    assert(parent_ && !parent.IsBelow(*this));
    // Read before the parent changes, because `place` is relative to the parent.
    const Vec2 position = Position();
    std::erase(parent_->children_, this);
    parent_ = &parent;
    parent.children_.push_back(this);
    if (layoutBelow_) NoteLayoutBelow();
    SetPosition(position);
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    return int(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts the siblings without this one: moving A to 2 in A B C D gives B C A D.
    // Indexes out of range are clamped, which `BringToFront` relies on.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void SceneObject::BringToFront() {
    SetSiblingIndex(int(parent_->children_.size()));
}

SceneObject* SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children_) {
        if (child->destroyed_) continue;
        SceneObject* found = nullptr;
        if (child->name == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
        // If the name differs or the rest of the path is not found below a match, the whole path
        // is tried deeper in this child before its next sibling.
        if (!found) found = child->Find(path);
        if (found) return found;
    }
    return nullptr;
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsBelow(ancestor));
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // All flags settle before any callback runs, since a callback may show, hide or move objects itself.
    std::vector<Component*> changed;
    MarkActive(changed);
    for (Component* component : changed) component->RefreshLive();
}

void SceneObject::MarkActive(std::vector<Component*>& changed) {
    const bool activeInScene = active_ && (!parent_ || parent_->activeInScene_);
    // Nothing below can change either, as it depends on this flag. Hiding an object under a hidden
    // parent thus only changes `active_`.
    if (activeInScene == activeInScene_) return;
    activeInScene_ = activeInScene;
    for (const auto& component : components_) {
        if (!activeInScene) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (SceneObject* child : children_) child->MarkActive(changed);
}

void SceneObject::Destroy() {
    if (!std::exchange(destroyed_, true)) Stage::Current().Lives().QueueDestroy(*this);
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : children_) child->Destroy();
}

Rect SceneObject::Box() const {
    // With a point anchor the parent's box is not asked for, which ends the walk up the tree here.
    return place.BoxIn(place.anchor.min == place.anchor.max ? Rect{} : ParentBox());
}

Vec2 SceneObject::LocalPosition() const {
    return place.AnchorIn(ParentBox()) + place.at;
}

void SceneObject::SetLocalPosition(Vec2 position) {
    place.at = position - place.AnchorIn(ParentBox());
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->FromWorld(position) : position);
}

Transform SceneObject::ToWorld() const {
    const Transform local = Transform::From(LocalPosition(), rotation, scale);
    return parent_ ? parent_->ToWorld() * local : local;
}

Vec2 SceneObject::FromWorld(Vec2 position) const {
    const auto inverse = ToWorld().Inverse();
    // Without an inverse, as at a scale of zero, every position maps to the origin.
    return inverse ? inverse->Apply(position) : Vec2{0};
}

// Works from the bottom up: layouts in active branches below have run before this object's own
// components do.
void SceneObject::RebuildLayout() {
    for (SceneObject* child : children_) {
        if (child->active_ && child->layoutBelow_) child->RebuildLayout();
    }
    if (!laysOut_) return;
    for (const auto& component : components_) component->OnLayout();
}

void SceneObject::NoteLayoutBelow() {
    layoutBelow_ = true;
    // Stops at the first marked ancestor, since everything above a marked object is marked too.
    // `SetParent` calls this again to keep that true.
    for (SceneObject* above = parent_; above && !above->layoutBelow_; above = above->parent_)
        above->layoutBelow_ = true;
}

void SceneObject::Adopt(std::unique_ptr<Component> component, bool updates, bool laysOut, bool tellsRest) {
    component->object_ = this;
    component->updates_ = updates;
    component->tellsRest_ = tellsRest;
    laysOut_ |= laysOut;
    if (laysOut) NoteLayoutBelow();
    Stage::Current().Lives().QueueCreate(*components_.emplace_back(std::move(component)));
}

}  // namespace dwellmix
