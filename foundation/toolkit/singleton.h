// Bases for a component of which a scene should have one. They differ in who wins when there are two.
#pragma once

#include "platform/scene/instantiate.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/stage.h"

namespace dwellmix {
namespace Korvane::Tools {

/// The one that started last; before any has, the first in the scene. An override of `OnStart` calls this one.
template <class T>
class Singleton : public Component {
public:
    /// Null when the scene has none.
    static T* Find() {
        if (!instance_) instance_ = Stage::Current().FindComponent<T>();
        return static_cast<T*>(instance_.Get());
    }
    static T& Instance() {
        if (!Find()) FailOnRef("the scene has no such singleton");
        return *Find();
    }

    void OnStart() override { instance_ = this; }

protected:
    static T& FindOrMake() {
        const auto make = [](SceneObject& parent) { instance_ = parent.AddChild("Singleton").Add<T>(); };
        if (!Find()) Instantiate(make, Stage::Current().Scenes().Lasting());
        return *Find();
    }

    static inline Ref<Component> instance_;
};

/// Survives scene switches, and is made on demand. The first wins, and later ones destroy their objects.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    static T& Instance() { return Singleton<T>::FindOrMake(); }

    void OnStart() override {
        if (this->instance_ && this->instance_ != this) return this->Object().Destroy();
        this->instance_ = this;
        Stage::Current().Scenes().KeepAcrossScenes(this->Object());
    }
};

/// Survives scene switches, and is made on demand. The newest wins, and destroys the objects of older ones.
template <class T>
class PersistentHumbleSingleton : public Singleton<T> {
public:
    static T& Instance() { return Singleton<T>::FindOrMake(); }

    std::optional<double> InitializationTime;

    void OnStart() override {
        auto& stage = Stage::Current();
        InitializationTime = stage.Time().seconds;
        stage.Scenes().KeepAcrossScenes(this->Object());
        for (T* other : stage.Root().GetAllInChildren<T>()) {
            if (other->InitializationTime && other->InitializationTime < InitializationTime) other->Object().Destroy();
        }
        if (!this->instance_ || this->instance_->Object().IsDestroyed()) this->instance_ = this;
    }
};

}  // namespace Korvane::Tools

using Korvane::Tools::Singleton;

}  // namespace dwellmix
