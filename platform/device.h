// What the game knows of the machine that it runs on.
#pragma once

#include <string>

namespace dwellmix {

struct DeviceInfo {
    /// Stays the same from run to run, and tells nothing about the machine.
    std::string uniqueId;
    std::string model;
    /// The system's name, such as "Linux".
    std::string platform;
    std::string appVersion;
    /// The system's locale, such as "pt_BR.UTF-8".
    std::string locale;
};

namespace platform {
const DeviceInfo& Device();
}

}  // namespace dwellmix
