// All the outside facilities of one game. Whoever runs the game fills this in; game code includes only the header of
// the kind that it needs, and calls that header's accessor, such as `platform::Clock()`.
// A new kind is a member here and its accessor in platform.cpp.
#pragma once

#include <memory>

#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/apple_sign_in.h"
#include "platform/attribution.h"
#include "platform/audio.h"
#include "platform/bundle.h"
#include "platform/clock.h"
#include "platform/cloud_client.h"
#include "platform/courier.h"
#include "platform/device.h"
#include "platform/facebook.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/image_codec.h"
#include "platform/localisation.h"
#include "platform/main_thread.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/purchasing.h"
#include "platform/random.h"
#include "platform/remote_config.h"
#include "platform/screen_capture.h"
#include "platform/secure_storage.h"
#include "platform/settings.h"
#include "platform/tracking_permission.h"
#include "platform/typesetter.h"
#include "platform/url.h"
#include "platform/video.h"

namespace dwellmix {

/// A facility may use those listed before it.
struct Platform {
    std::shared_ptr<MainThreadQueue> mainThread;
    std::shared_ptr<IClock> clock;
    std::shared_ptr<Dice> random;
    std::shared_ptr<FileStore> files;
    std::shared_ptr<SettingsTable> settings;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<DeviceInfo> device;
    std::shared_ptr<LocalisationTable> localisation;
    std::shared_ptr<IUrlOpener> urlOpener;
    std::shared_ptr<IHttpClient> http;
    std::shared_ptr<RemoteConfigClient> remoteConfig;
    std::shared_ptr<ICourier> courier;
    std::shared_ptr<CloudClient> cloud;
    std::shared_ptr<ICourier> storageCourier;
    std::shared_ptr<IFacebook> facebook;
    std::shared_ptr<IAppleSignIn> appleSignIn;
    std::shared_ptr<ISecureStorage> secureStorage;
    std::shared_ptr<ITrackingPermission> trackingPermission;
    std::shared_ptr<INotifications> notifications;
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<IAnalytics> attribution;
    std::shared_ptr<IAdNetwork> adNetwork;
    std::shared_ptr<IPurchasing> purchasing;
    std::shared_ptr<ITypesetter> typesetter;
    std::shared_ptr<IImageCodec> imageCodec;
    std::shared_ptr<IVideoDecoder> videoDecoder;
    std::shared_ptr<IBundleReader> bundleReader;
    std::shared_ptr<IAudio> audio;
    std::shared_ptr<IScreenCapture> screenCapture;
};

/// While it lives, the accessors give the facilities of this platform.
class InstalledPlatform {
public:
    explicit InstalledPlatform(Platform& platform);
    ~InstalledPlatform();
    InstalledPlatform(const InstalledPlatform&) = delete;
    InstalledPlatform& operator=(const InstalledPlatform&) = delete;

private:
    Platform* previous_;
};

}  // namespace dwellmix
