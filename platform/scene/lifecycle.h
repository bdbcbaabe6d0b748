// Takes components through their callbacks, from creation to destruction, in a defined order.
#pragma once

#include <cstdint>
#include <optional>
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
    /// For one that has become live again after its start: it updates from now on, in its place among the others.
    void Wake(Component& component);

private:
    struct Listed {
        Ref<Component> component;
        std::uint64_t order;
    };
    struct Frame {
        float deltaTime;
        const FrameTime& now;
        float timeScale;
    };
    static void UpdateOne(Component& component, const Frame& frame);
    /// Those that woke ahead of the walk, as it comes to `order`.
    void UpdateWokenBefore(std::uint64_t order, const Frame& frame);

    std::vector<Ref<Component>> toCreate_;
    std::vector<Ref<Component>> toStart_;
    /// Those that update and may be live, in order: so a frame walks past none that sleeps for long. One that has
    /// gone to sleep leaves at the next walk.
    std::vector<Listed> awake_;
    /// During a walk, those that woke ahead of it and behind it, which join `awake_` after it.
    std::vector<Listed> wokenAhead_, wokenBehind_;
    std::size_t aheadDone_ = 0;
    std::vector<Ref<SceneObject>> toDestroy_;
    std::uint64_t nextOrder_ = 0;
    /// Of the one being updated, during a walk.
    std::optional<std::uint64_t> walkingAt_;
};

}  // namespace dwellmix
