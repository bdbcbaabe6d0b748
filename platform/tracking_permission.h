// The player's leave to be tracked for advertising.
#pragma once

#include <functional>
#include <string>

namespace dwellmix {

enum class AuthorizationStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

class ITrackingPermission {
public:
    virtual ~ITrackingPermission() = default;

    virtual AuthorizationStatus Status() const = 0;
    /// Asks the player, unless that has been done. Answers on the main thread, in a later frame.
    virtual void Request(std::function<void(AuthorizationStatus)> done) = 0;
    /// All zeros unless authorised.
    virtual std::string AdvertisingIdentifier() const = 0;
};

namespace platform {
ITrackingPermission& TrackingPermission();
}

}  // namespace dwellmix
