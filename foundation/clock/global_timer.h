// The game clock, on which every rule's durations are measured, and its one-second tick.
#pragma once

#include <vector>

#include "foundation/toolkit/manager.h"

namespace dwellmix {

/// Implemented by a `Tracked` class; its subscription ends with it.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual void OnTick() = 0;
    /// A time skip: the subscriber moves its own timers on.
    virtual void OnAddTime(int /*sec*/) {}
};

class GlobalTimer : public Manager<GlobalTimer> {
public:
    /// Local seconds since 2000. It gains exactly one a tick, and is read from the device at each pause or focus
    /// change.
    double UnixTimeStampNow = 0;
    /// While set, pauses and focus changes do not save.
    bool IgnoreSaveData = false;

    /// Subscribers are ticked in order, and one that is added during a tick still gets that tick.
    void SubcribeITimer(ITimer& it);
    void UnSubcribeITimer(ITimer& it);
    void ClearTimers() { iTimers_.clear(); }
    void OnAddTime(int value);

    void OnCreate() override { ReadDeviceClock(); }
    void OnStart() override;
    void OnPause(bool) override { OnInterrupted(); }
    void OnFocus(bool) override { OnInterrupted(); }

private:
    Routine Tick();
    void ReadDeviceClock();
    void OnInterrupted();

    /// Those that have left stay as nulls until the next tick, so that leaving during a walk makes it skip nobody.
    std::vector<Ref<ITimer>> iTimers_;
};

/// The game clock's reading.
inline double GameClock() {
    return GlobalTimer::Instance().UnixTimeStampNow;
}

}  // namespace dwellmix
