// The few facilities that records need while they are read: a clock for their time stamps and dice for their ids.
#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace dwellmix {

class FuzzedDevice {
    class StoppedClock final : public IClock {
    public:
        DateTime Now() const override { return {2026, 3, 10, 10, 0, 0}; }
        DateTime UtcNow() const override { return Now(); }
    };

public:
    FuzzedDevice() {
        facilities_.clock = std::make_shared<StoppedClock>();
        facilities_.random = std::make_shared<Dice>(1);
    }

private:
    Platform facilities_;
    InstalledPlatform installed_{facilities_};
};

}  // namespace dwellmix
