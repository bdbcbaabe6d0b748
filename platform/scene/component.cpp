/*
 * Works out whether a component is live and passes on each change, starting or waking it as
 * needed.
 */
#include "platform/scene/component.h"

#include "platform/scene/stage.h"

namespace dwellmix {

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->IsActiveInScene()) return {};
    return Stage::Current().Routines().Start(*this, std::move(routine));
}

void Component::RefreshLive() {
    const bool live = created_ && object_->IsActiveInScene();
    if (live == live_) return;
    // Set before the calls below, because Wake ignores a component that is not live.
    live_ = live;
    if (!live) return OnDisable();
    Lifecycle& lives = Stage::Current().Lives();
    if (started_)
        lives.Wake(*this);
    else
        lives.QueueStart(*this);
    OnEnable();
}

}  // namespace dwellmix
