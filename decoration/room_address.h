// Finds where a room's bundle can be downloaded: in the cloud storage, or failing that on the CDN.
#pragma once

#include <string>
#include <string_view>

#include "platform/http.h"

namespace dwellmix {

class RoomAddress {
public:
    /// Starts asking the storage.
    RoomAddress(std::string_view storageAddress, std::string bundleName);

    bool IsKnown() const { return request_.IsDone(); }
    /// Once it is known.
    std::string Url() const;

private:
    WebRequest request_;
    std::string bundleName_;
};

}  // namespace dwellmix
