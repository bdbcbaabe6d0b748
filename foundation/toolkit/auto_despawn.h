// Components that put their object away by themselves once it has played.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace dwellmix {

/// Returns the object to its pool so many seconds after each time it is shown.
class AutoDeActiveAfterDelay : public Component {
public:
    float delay = 0;

    void OnEnable() override { StartRoutine(DespawnLater()); }

protected:
    Routine DespawnLater();
};

/// The same after playing a state of the first animator below it. A `delay` of 0 becomes the state's length.
class AutoDespawnAfterFinishAnimation : public AutoDeActiveAfterDelay {
public:
    std::string animationName;
    bool PlayOnAwake = true;

    void OnEnable() override;
};

/// Hides the object once its particles have died.
class AutoDeactiveParticle : public Component {
public:
    /// It is the object's parent that goes.
    bool isGotParrent = false;

    void OnUpdate(float deltaTime) override;

protected:
    virtual void PutAway(SceneObject& object);
};

/// Returns the object to its pool once its particles have died.
class AutoDespawnParticle : public AutoDeactiveParticle {
protected:
    void PutAway(SceneObject& object) override;
};

}  // namespace dwellmix
