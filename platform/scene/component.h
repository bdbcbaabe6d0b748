// Behaviour attached to a scene object, driven by the stage's callbacks.
#pragma once

#include <cstdint>

#include "platform/scene/next_due.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace dwellmix {

class SceneObject;

/// Among components, each callback runs in the order in which they were added.
class Component : public Tracked {
public:
    /// Not yet known to the constructor.
    SceneObject& Object() const { return *object_; }

    /// Created, and on an object that is active in the scene.
    bool IsLive() const { return live_; }

    /// Runs the routine up to its first wait. It ends when the object is hidden or destroyed, and on a hidden object
    /// it does not start; use `tween::Delay` for what must happen all the same.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineGeneration_; }
    /// Routines of an earlier generation have been stopped.
    int RoutineGeneration() const { return routineGeneration_; }

    /// Once, shown or not, when its layout has finished setting its fields: as the scene load or the `Instantiate`
    /// that made it returns, or else before the next frame callback.
    virtual void OnCreate() {}
    /// Each time it becomes live.
    virtual void OnEnable() {}
    /// Once, after it first became live and before its first frame.
    virtual void OnStart() {}
    /// Every frame while live, with the seconds of game time since the last.
    virtual void OnUpdate(float /*deltaTime*/) {}
    /// For one that updates: when it next needs `OnUpdate` if nothing else happens first. A window at rest sleeps
    /// until then, and a frame of any length follows. Those that do not know need every frame.
    virtual Due UpdateDue() const { return Due::NextFrame(); }
    /// Every frame while live, after all else has moved; children before their parent.
    virtual void OnLayout() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// Each time it stops being live, so also before `OnDestroy`.
    virtual void OnDisable() {}
    /// At the end of the frame in which its object was destroyed. References still hold.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    void RefreshLive();

    SceneObject* object_ = nullptr;
    int routineGeneration_ = 0;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool updates_ = false;
    bool tellsRest_ = false;
    bool wasDue_ = true;
    /// Among those that update, in the order in which they were created.
    std::uint64_t order_ = 0;
    /// In the lifecycle's list of those that may update.
    bool listed_ = false;
};

}  // namespace dwellmix
