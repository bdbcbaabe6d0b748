// A call that goes up a floor: the lower one declares a role, the upper one plays it, and the app binds the two.
#pragma once

#include "platform/scene/ref.h"

namespace dwellmix {

/// `Role` is an interface whose operations, as it defines them itself, do nothing and answer "no". That is what a
/// caller gets while nobody is bound, which is so again as soon as the bound object is gone.
template <class Role>
class Port {
public:
    static void Bind(Role& player) { bound_ = player; }
    static bool IsBound() { return bound_ != nullptr; }

    static Role& Get() {
        static Role nobody;
        return bound_ ? *bound_ : nobody;
    }

private:
    static inline Ref<Role> bound_;
};

}  // namespace dwellmix
