/*
 * Each component waits for its own sign of the end, a delay or dead particles, and then hides the
 * object or hands it to `SmartPool`.
 */
#include "foundation/toolkit/auto_despawn.h"

#include "foundation/toolkit/smart_pool.h"
#include "platform/scene/animator.h"
#include "platform/scene/particle_emitter.h"

namespace dwellmix {

Routine AutoDeActiveAfterDelay::DespawnLater() {
    co_await WaitSeconds(delay);
    SmartPool::Despawn(&Object());
}

void AutoDespawnAfterFinishAnimation::OnEnable() {
    if (!PlayOnAwake) return;
    if (auto* animator = Object().GetInChildren<Animator>()) {
        animator->Play(animationName);
        // The length is kept in the field, so later showings reuse it. Without an animator the
        // delay stands as set.
        if (delay == 0) delay = animator->CurrentLength();
    }
    StartRoutine(DespawnLater());
}

void AutoDeactiveParticle::OnUpdate(float) {
    const auto* particles = Object().Get<ParticleEmitter>();
    // An object without an emitter is never put away.
    if (particles && !particles->IsAlive()) PutAway(isGotParrent ? *Object().Parent() : Object());
}

void AutoDeactiveParticle::PutAway(SceneObject& object) {
    object.SetActive(false);
}

void AutoDespawnParticle::PutAway(SceneObject& object) {
    SmartPool::Despawn(&object);
}

}  // namespace dwellmix
