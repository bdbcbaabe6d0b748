#include "platform/scene/lifecycle.h"

#include "platform/scene/routine_runner.h"
#include "platform/scene/scene_object.h"

namespace dwellmix {
namespace {

void CollectComponents(const SceneObject& object, std::vector<Component*>& components) {
    for (const auto& component : object.Components()) components.push_back(component.get());
    for (const SceneObject* child : object.Children()) CollectComponents(*child, components);
}

}  // namespace

void Lifecycle::CreateSince(std::size_t mark) {
    while (toCreate_.size() > mark) {
        const std::vector<Ref<Component>> batch(toCreate_.begin() + std::ptrdiff_t(mark), toCreate_.end());
        toCreate_.resize(mark);
        for (Component* component : batch) {
            if (!component) continue;
            if (component->updates_) updating_.emplace_back(component);
            component->OnCreate();
            component->created_ = true;
        }
        for (Component* component : batch) {
            if (component) component->RefreshLive();
        }
    }
}

void Lifecycle::Settle() {
    CreateSince(0);
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component* component = toStart_[i];
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        component->OnStart();
        CreateSince(0);
    }
    toStart_.clear();
}

void Lifecycle::Update(float deltaTime, const FrameTime& now, float timeScale) {
    // One pass updates and drops what has been freed since the last; what an update makes joins the end of the
    // list, and waits for the next frame.
    const std::size_t count = updating_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updating_[i].Get();
        if (!component) continue;
        if (kept != i) updating_[kept] = std::move(updating_[i]);
        ++kept;
        if (!component->live_ || !component->started_) continue;
        if (component->tellsRest_) {
            const Due due = component->UpdateDue();
            component->wasDue_ = due.kind == Wait::Kind::Frames || due.kind == Wait::Kind::EndOfFrame ||
                                 RealSecondsUntil({&due, 1}, now, timeScale) <= 0;
        } else {
            component->wasDue_ = true;
        }
        component->OnUpdate(deltaTime);
    }
    updating_.erase(updating_.begin() + std::ptrdiff_t(kept), updating_.begin() + std::ptrdiff_t(count));
}

void Lifecycle::AddDues(std::vector<Due>& dues) const {
    if (!toCreate_.empty() || !toStart_.empty() || !toDestroy_.empty()) dues.push_back(Due::NextFrame());
    for (const Component* component : updating_) {
        if (!component || !component->live_ || !component->started_) continue;
        dues.push_back(component->tellsRest_ && !component->wasDue_ ? component->UpdateDue() : Due::NextFrame());
    }
}

void Lifecycle::DestroyQueued(RoutineRunner& routines) {
    // Everything doomed hears of it before anything is freed, so the callbacks can still reach each other.
    for (std::size_t i = 0; i < toDestroy_.size(); ++i) {
        SceneObject& object = *toDestroy_[i];
        object.SetActive(false);
        std::vector<Component*> components;
        CollectComponents(object, components);
        for (Component* component : components) {
            if (std::exchange(component->created_, false)) component->OnDestroy();
        }
    }
    routines.Sweep();
    for (SceneObject* object : std::exchange(toDestroy_, {})) delete object;
}

}  // namespace dwellmix
