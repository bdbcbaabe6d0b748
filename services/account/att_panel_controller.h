// Reports the player's answer to a request for tracking permission. Nothing in the game makes that request.
#pragma once

#include "platform/tracking_permission.h"

namespace dwellmix {

class ATTPanelController {
public:
    /// The callback for `ITrackingPermission::Request`.
    static void OnAuthorizationRequestDone(AuthorizationStatus status);
};

}  // namespace dwellmix
