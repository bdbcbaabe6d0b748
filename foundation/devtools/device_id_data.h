// A list of devices, such as the developers' own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/toolkit/lists.h"

namespace dwellmix {

struct DeviceIdData {
    std::vector<std::string> deviceId;

    bool CheckDeviceId(std::string_view id) const { return Contains(deviceId, id); }
};

}  // namespace dwellmix
