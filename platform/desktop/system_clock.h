// The system's wall clock, in the system's time zone.
#pragma once

#include "platform/clock.h"

namespace dwellmix {

class SystemClock final : public IClock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

}  // namespace dwellmix
