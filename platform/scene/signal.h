// News with no answer. A subscription belongs to an object and ends with it.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/scene/ref.h"

namespace dwellmix {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// Handlers run in the order of their connection; one that is connected twice runs twice.
    void Connect(const Tracked& owner, Handler handler) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->owner; });
        slots_.push_back(std::make_shared<Slot>(Slot{owner, std::move(handler)}));
    }

    template <class Owner, class Base>
    void Connect(Owner& owner, void (Base::*method)(Args...)) {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Disconnect(const Tracked& owner) {
        for (const auto& slot : slots_) {
            if (slot->owner.Get() == &owner) slot->owner = nullptr;
        }
    }

    bool IsHeard() const {
        return std::ranges::any_of(slots_, [](const auto& slot) { return bool(slot->owner); });
    }

    /// A handler may connect, disconnect, or destroy the signal.
    void Emit(Args... args) const {
        const auto slots = slots_;
        for (const auto& slot : slots) {
            if (slot->owner) slot->handler(args...);
        }
    }

private:
    struct Slot {
        Ref<const Tracked> owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

/// Makes a callback that does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
    return [life = owner.Life(), callback = std::move(callback)](auto&&... args) {
        if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace dwellmix
