/*
 * Marks the creation queue and, on leaving the scope, creates what was queued since.
 */
#include "platform/scene/instantiate.h"

#include "platform/scene/stage.h"

namespace dwellmix {

CreationScope::CreationScope() : mark_(Stage::Current().Lives().Mark()) {}

CreationScope::~CreationScope() {
    Stage::Current().Lives().CreateSince(mark_);
}

}  // namespace dwellmix
