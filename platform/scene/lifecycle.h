// Takes components through their callbacks, from creation to destruction, in a defined order.
#pragma once

#include <vector>

#include "platform/scene/next_due.h"
#include "platform/scene/ref.h"

namespace dwellmix {

class Component;
class RoutineRunner;
class SceneObject;

class Lifecycle {
public:
    void QueueCreate(Component& component) { toCreate_.emplace_back(component); }
    void QueueStart(Component& component) { toStart_.emplace_back(component); }
    void QueueDestroy(SceneObject& object) { toDestroy_.emplace_back(object); }

    /// Marks the components that exist so far, for `CreateSince`.
    std::size_t Mark() const { return toCreate_.size(); }
    /// Creates all that were added since the mark, then enables them.
    void CreateSince(std::size_t mark);
    /// Creates and starts whatever waits for it.
    void Settle();
    /// `now` and `timeScale` tell which of the updates were due.
    void Update(float deltaTime, const FrameTime& now, float timeScale);
    void DestroyQueued(RoutineRunner& routines);
    /// What the components wait for: the next frame for any that are to be made, started or freed, and for any whose
    /// update was due in the last frame, for whoever looks at what it changed.
    void AddDues(std::vector<Due>& dues) const;

private:
    std::vector<Ref<Component>> toCreate_;
    std::vector<Ref<Component>> toStart_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<SceneObject>> toDestroy_;
};

}  // namespace dwellmix
