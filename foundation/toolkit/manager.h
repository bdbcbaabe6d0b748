// The base of a component of which a run has one, reached from anywhere.
#pragma once

#include "platform/scene/component.h"

namespace dwellmix {

/// The first one made is the instance for as long as it lives. Managers are added below the stage's lasting root.
template <class T>
class Manager : public Component {
public:
    static T& Instance() { return static_cast<T&>(*instance_); }
    static bool Exists() { return instance_ != nullptr; }

protected:
    Manager() {
        if (!instance_) instance_ = this;
    }

private:
    static inline Ref<Component> instance_;
};

}  // namespace dwellmix
