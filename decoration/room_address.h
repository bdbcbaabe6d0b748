// Finds where a room's bundle can be downloaded: in the cloud storage, or failing that on the CDN.
#pragma once

#include <string>
#include <string_view>

#include "platform/cloud_storage.h"

namespace dwellmix {

class RoomAddress {
public:
    /// Starts asking the storage.
    RoomAddress(std::string_view storageAddress, std::string bundleName);

    bool IsKnown() const { return lookup_.IsDone(); }
    /// Once it is known.
    std::string Url() const;

private:
    StorageLookup lookup_;
    std::string bundleName_;
};

}  // namespace dwellmix
