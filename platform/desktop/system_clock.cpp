#include "platform/desktop/system_clock.h"

#include <chrono>
#include <ctime>

namespace dwellmix {

DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    tzset();  // The time zone can change while the game runs.
    localtime_r(&now, &local);
    return UtcNow().AddSeconds(double(local.tm_gmtoff));
}

DateTime SystemClock::UtcNow() const {
    const std::chrono::duration<double> since1970 = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(1970, 1, 1).AddSeconds(since1970.count());
}

}  // namespace dwellmix
