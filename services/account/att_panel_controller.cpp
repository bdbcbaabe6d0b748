/*
 * Turns the answer to the tracking request into one analytics event and two log lines.
 */
#include "services/account/att_panel_controller.h"

#include "platform/analytics.h"
#include "platform/log.h"

namespace dwellmix {

void ATTPanelController::OnAuthorizationRequestDone(AuthorizationStatus status) {
    // Indexed by the value of the status, so the order must match the enum: 2 gives the event
    // `att_DENIED`.
    static constexpr std::string_view kNames[] = {"NOT_DETERMINED", "RESTRICTED", "DENIED", "AUTHORIZED"};
    // A negative value turns into a huge one in the cast, so this one test covers both ends.
    if (std::size_t(status) >= std::size(kNames)) return;
    const std::string_view name = kNames[std::size_t(status)];
    platform::Analytics().LogEvent(fmt::format("att_{}", name), {{"selected", std::int64_t{1}}});
    LogInfo("AuthorizationStatus: {}", name);
    LogInfo("IDFA: {}", platform::TrackingPermission().AdvertisingIdentifier());
}

}  // namespace dwellmix
