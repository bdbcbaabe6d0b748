/*
 * Gives code its facilities through free functions, by way of one pointer to the installed
 * `Platform`. Each accessor names a member, and `Use` returns what it holds or ends the program.
 * `InstalledPlatform` sets the pointer and later restores the former one, so installations can
 * nest and must end in reverse order. `OpenUrl` also screens its address before it asks for a
 * facility.
 */
#include "platform/platform.h"

#include <cstdlib>
#include <utility>

#include "platform/log.h"

namespace dwellmix {
namespace {

Platform* installed = nullptr;

// The type to return is deduced from the member pointer. The reference shares no ownership: it
// lasts only while something, normally the platform, holds the facility.
template <class Facility>
Facility& Use(std::shared_ptr<Facility> Platform::*member) {
    if (!installed || !(installed->*member)) {
        // Echoing may have been turned off, and the reason for the abort has to reach standard
        // error.
        EchoLog(true);
        LogError("A facility was used while no platform provides it");
        std::abort();
    }
    return *(installed->*member);
}

}  // namespace

// Keeps the address and makes no copy, so `platform` must outlive this object, and facilities put
// into it later are seen as well. `previous_` is null for the outermost installation.
InstalledPlatform::InstalledPlatform(Platform& platform) : previous_(std::exchange(installed, &platform)) {}

InstalledPlatform::~InstalledPlatform() {
    installed = previous_;
}

namespace platform {

// clang-format off
MainThreadQueue& MainThread() { return Use(&Platform::mainThread); }
IClock& Clock() { return Use(&Platform::clock); }
Dice& Random() { return Use(&Platform::random); }
FileStore& Files() { return Use(&Platform::files); }
const SettingsTable& Settings() { return Use(&Platform::settings); }
Preferences& Prefs() { return Use(&Platform::preferences); }
const DeviceInfo& Device() { return Use(&Platform::device); }
LocalisationTable& Localisation() { return Use(&Platform::localisation); }
IHttpClient& Http() { return Use(&Platform::http); }
RemoteConfigClient& RemoteConfig() { return Use(&Platform::remoteConfig); }
CloudClient& Cloud() { return Use(&Platform::cloud); }
ICourier& StorageCourier() { return Use(&Platform::storageCourier); }
IFacebook& Facebook() { return Use(&Platform::facebook); }
IAppleSignIn& AppleSignIn() { return Use(&Platform::appleSignIn); }
ISecureStorage& SecureStorage() { return Use(&Platform::secureStorage); }
ITrackingPermission& TrackingPermission() { return Use(&Platform::trackingPermission); }
INotifications& Notifications() { return Use(&Platform::notifications); }
IAnalytics& Analytics() { return Use(&Platform::analytics); }
IAnalytics& Attribution() { return Use(&Platform::attribution); }
IAdNetwork& AdNetwork() { return Use(&Platform::adNetwork); }
IPurchasing& Purchasing() { return Use(&Platform::purchasing); }
IImageCodec& ImageCodec() { return Use(&Platform::imageCodec); }
IVideoDecoder& VideoDecoder() { return Use(&Platform::videoDecoder); }
IBundleReader& BundleReader() { return Use(&Platform::bundleReader); }
IAudio& Audio() { return Use(&Platform::audio); }
IScreenCapture& ScreenCapture() { return Use(&Platform::screenCapture); }
// clang-format on

UrlAnswer OpenUrl(std::string_view url) {
    // The opener receives what `SafeToOpen` returned, not the address as given. A refused address
    // never reaches `Use`, so it gets its answer even when no opener is provided.
    if (const auto safe = SafeToOpen(url)) return Use(&Platform::urlOpener).Open(*safe);
    LogWarning("Refused to open an address that is not http, https, mailto or market");
    return AnsweredUrl(false);
}

}  // namespace platform
}  // namespace dwellmix
