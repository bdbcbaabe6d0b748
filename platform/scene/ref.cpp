/*
 * Gives each tracked object one life token, made on first request, and aborts on broken
 * references.
 */
#include "platform/scene/ref.h"

#include <cstdio>
#include <cstdlib>

namespace dwellmix {

std::weak_ptr<const void> Tracked::Life() const {
    if (!life_) life_ = std::make_shared<char>();
    return life_;
}

void FailOnRef(const char* what) {
    std::fprintf(stderr, "Broken reference: %s\n", what);
    std::abort();
}

}  // namespace dwellmix
