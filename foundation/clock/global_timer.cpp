/*
 * Advances the game clock by a second per tick and passes ticks and time skips to the subscribers,
 * while each pause or focus change sets the clock by the device again and may save.
 */
#include "foundation/clock/global_timer.h"

#include "foundation/ports.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/lists.h"
#include "foundation/toolkit/tool_helper.h"

namespace dwellmix {

void GlobalTimer::SubcribeITimer(ITimer& it) {
    AddOnce(iTimers_, &it);
}

void GlobalTimer::UnSubcribeITimer(ITimer& it) {
    for (auto& subscriber : iTimers_) {
        if (subscriber == &it) subscriber = nullptr;
    }
}

void GlobalTimer::OnAddTime(int value) {
    // Walked by index, since a subscriber may add another during its call and the vector may then
    // move its storage.
    for (std::size_t i = 0; i < iTimers_.size(); ++i) {
        if (ITimer* subscriber = iTimers_[i]) subscriber->OnAddTime(value);
    }
}

void GlobalTimer::OnStart() {
    ReadDeviceClock();
    StartRoutine(Tick());
}

Routine GlobalTimer::Tick() {
    for (;;) {
        UnixTimeStampNow += 1;
        // Nulls are erased between walks, when no index is in use.
        std::erase(iTimers_, nullptr);
        for (std::size_t i = 0; i < iTimers_.size(); ++i) {
            if (ITimer* subscriber = iTimers_[i]) subscriber->OnTick();
        }
        co_await WaitRealSeconds(1);
    }
}

void GlobalTimer::ReadDeviceClock() {
    UnixTimeStampNow = ToolHelper::ConvertToUnixTimeNow();
}

void GlobalTimer::OnInterrupted() {
    ReadDeviceClock();
    if (Port<IBoardInPlay>::IsBound() && !IgnoreSaveData) DataController::Instance().SaveData(true);
}

}  // namespace dwellmix
