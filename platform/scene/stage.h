// The running scene world: its objects, its time and its input. There is one at a time.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/input.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/pointer_router.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_view.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tween_runner.h"

namespace dwellmix {

struct FrameTime {
    long long frame = 0;
    /// Game time since the start, which the time scale stretches.
    double seconds = 0;
    double realSeconds = 0;
    /// The length of this frame.
    float delta = 0;
    float realDelta = 0;

    /// The reading of the clock that a kind of wait counts on.
    double On(Wait::Kind kind) const;
};

/// Whoever is being typed into.
class IKeyboardTarget {
public:
    virtual ~IKeyboardTarget() = default;
    virtual void OnKey(Key key) = 0;
    virtual void OnTextEntered(std::string_view text) = 0;
    virtual void OnTextComposed(std::string_view text) = 0;
    virtual void OnKeyboardLost() = 0;
};

class Stage final : public IInputSink {
public:
    explicit Stage(ITypesetter& typesetter);
    ~Stage() override;
    static Stage& Current();

    /// One frame, in this order: scene loads; creation and start of new components; updates; routines; tweens;
    /// end-of-frame routines; destruction; layout.
    void Step(float realSeconds);
    const DrawList& Draw();
    /// Real seconds until the world next needs a step, if nothing comes from outside: 0 for the next frame, infinity
    /// when it waits only for the player or for other threads. It can wait only while the pointer is up.
    double SecondsUntilDue() const;
    /// Drawn in the last frame, as in a window, and not only now and then, as for a screenshot.
    bool IsShownContinuously() const { return lastDrawn_ >= time_.frame - 1; }

    const FrameTime& Time() const { return time_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    Vec2 ScreenSize() const { return root_->place.size; }
    void SetScreenSize(Vec2 size) { root_->place.size = size; }
    /// Both tell every live component, and end a press or drag when the player has gone.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// After a change of language: has every label translated and set again.
    void RefreshTexts();

    dwellmix::Scenes& Scenes() { return *scenes_; }
    /// Holds every scene and what survives them.
    SceneObject& Root() const { return *root_; }
    /// The first component of a type on an active object.
    template <class T>
    T* FindComponent() const {
        for (T* component : root_->GetAllInChildren<T>()) {
            if (component->Object().IsActiveInScene()) return component;
        }
        return nullptr;
    }

    const PointerRouter& Pointer() const { return pointer_; }
    /// The topmost object that takes the pointer at a point of the world.
    SceneObject* ObjectAt(Vec2 position) { return view_.ObjectAt(*root_, position); }
    /// The same at many points in turn, with one look at the scene, until `next` answers false.
    void ObjectsAt(std::span<const Vec2> positions, const std::function<bool(std::size_t, SceneObject*)>& next) {
        view_.ObjectsAt(*root_, positions, next);
    }
    /// Since the last frame.
    bool WasKeyPressed(Key key) const;
    /// Sends typing to an object with an `IKeyboardTarget`, or to nobody. A press elsewhere takes it away.
    void GiveKeyboardTo(SceneObject* object);
    /// Where the player is typing, for the window's input method.
    std::optional<Rect> TextInputArea() const;

    void PointerDown(Vec2 position) override;
    void PointerMove(Vec2 position) override { pointer_.Move(position); }
    void PointerUp(Vec2 position) override { pointer_.Up(position); }
    void Wheel(Vec2 position, float notches) override { pointer_.Wheel(position, notches); }
    void KeyDown(Key key) override;
    void TextEntered(std::string_view text) override;
    void TextComposed(std::string_view text) override;

    // For the scene layer itself.
    ITypesetter& Typesetter() const { return typesetter_; }
    Lifecycle& Lives() { return lives_; }
    RoutineRunner& Routines() { return routines_; }
    TweenRunner& Tweens() { return tweens_; }

private:
    IKeyboardTarget* KeyboardTarget() const;
    void Broadcast(void (Component::*callback)(bool), bool value);

    ITypesetter& typesetter_;
    FrameTime time_;
    float timeScale_ = 1;
    Lifecycle lives_;
    RoutineRunner routines_;
    TweenRunner tweens_;
    PointerRouter pointer_;
    SceneView view_;
    /// Freed like any other object, by the lifecycle.
    SceneObject* root_;
    std::optional<dwellmix::Scenes> scenes_;
    Ref<SceneObject> typedInto_;
    std::vector<Key> pressedKeys_;
    long long lastDrawn_ = -2;
    /// A routine went on or a tween ended after this frame's updates.
    bool movedLate_ = false;
};

}  // namespace dwellmix
