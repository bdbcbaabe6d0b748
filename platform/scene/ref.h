// Weak references: how anything that outlives a call points at something that the scene may destroy.
#pragma once

#include <concepts>
#include <memory>

namespace dwellmix {

/// Base of everything that a `Ref` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// Expires with this object.
    std::weak_ptr<const void> Life() const;

private:
    mutable std::shared_ptr<const void> life_;
};

[[noreturn]] void FailOnRef(const char* what);

/// A pointer that reads as null once its target is gone. `T` may be an interface of a `Tracked` class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        const auto* tracked = dynamic_cast<const Tracked*>(target);
        if (!tracked) FailOnRef("its target does not derive from Tracked");
        life_ = tracked->Life();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) FailOnRef("followed while empty");
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace dwellmix
