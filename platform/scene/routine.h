// Routines: steps spread over frames, written as coroutines and started with `Component::StartRoutine`.
//
// Take parameters by value and never write one as a capturing lambda: both would dangle at the first wait. After a
// wait, `this` is alive and its object active; anything else must be held by `Ref` and checked.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace dwellmix {

/// A wait that is only a number. Each lasts at least until the next frame, but for the end of this one.
struct Wait {
    enum class Kind { Seconds, RealSeconds, Frames, EndOfFrame };
    Kind kind;
    double amount;
};

/// Seconds of game time, which the time scale stretches.
inline Wait WaitSeconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait WaitRealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait WaitFrames(int frames = 1) {
    return {Wait::Kind::Frames, double(frames)};
}
inline Wait WaitEndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// Asks its condition at once and then every frame. Name it before awaiting it.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool IsOver() const { return condition_(); }

private:
    std::function<bool()> condition_;
};

/// Where a started routine stands, together with the routines that it is awaiting.
struct RoutineProgress {
    std::coroutine_handle<> innermost;
    Wait::Kind kind = Wait::Kind::Frames;
    double due = 0;
    long long waitingSinceFrame = 0;
    const WaitUntil* condition = nullptr;

    void Begin(Wait wait);
    void Begin(const WaitUntil& until);
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs up to the first wait.
    void Start(RoutineProgress& progress);
    bool IsDone() const { return handle_.done(); }

private:
    struct Pause {
        bool isOver;
        bool await_ready() const { return isOver; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };
    struct Call {
        Handle callee;
        bool await_ready() const { return callee.done(); }
        std::coroutine_handle<> await_suspend(Handle caller) const;
        void await_resume() const {}
    };
    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle callee) const noexcept;
        void await_resume() const noexcept {}
    };

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Routine::promise_type {
    RoutineProgress* progress = nullptr;
    Handle caller;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { std::terminate(); }

    Pause await_transform(Wait wait) const;
    Pause await_transform(const WaitUntil& until) const;
    Call await_transform(Routine& callee) const { return {callee.handle_}; }
    // g++ 12 destroys temporaries inside a co_await expression twice, so these must be named first.
    void await_transform(WaitUntil&&) const = delete;
    void await_transform(Routine&&) const = delete;
};

struct RunningRoutine;

/// Lets the starter of a routine end it early.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace dwellmix
