/*
 * Builds the settings table from files laid over one another, and fills in the shared parts of a
 * Platform. The table from LoadSettings has to be in the platform before AddCommonFacilities runs.
 * That function hands some facilities to others, so each is made after those it is given.
 */
#include "app/common_facilities.h"

#include <fmt/ranges.h>

#include "platform/desktop/file_image_codec.h"
#include "platform/desktop/module_video_decoder.h"
#include "platform/desktop/pango_typesetter.h"
#include "platform/desktop/zip_bundle_reader.h"
#include "platform/log.h"
#include "platform/standin/stand_in_logins.h"
#include "platform/standin/stand_in_store.h"

namespace dwellmix {

Result<SettingsTable> LoadSettings(const FileStore& files, const std::string& overlayPath) {
    // The loop lays the files in this order, so a later one wins, and it recognises the packaged
    // file by its place at the front.
    std::vector<std::string> paths{files.PackagedPath("settings.json")};
    if (!overlayPath.empty()) paths.push_back(overlayPath);

    SettingsTable settings;
    for (const std::string& path : paths) {
        const auto text = ReadFile(path);
        // One unreadable file refuses the whole load, so an overlay that cannot be read is an
        // error and not a quiet return to the packaged values.
        if (!text) return Failure{text.Error()};
        std::vector<std::string> unknown;
        if (const auto laid = settings.Overlay(*text, &unknown); !laid) {
            return Failure{fmt::format("bad settings in {}: {}", path, laid.Error())};
        }
        // The packaged file names every setting there is, so another key is a slip of the pen that nothing reads.
        if (path != paths.front() && !unknown.empty()) {
            LogWarning("{} has settings that the game does not know: \"{}\"", path, fmt::join(unknown, "\", \""));
        }
    }
    return settings;
}

void AddCommonFacilities(Platform& platform) {
    const FileStore& files = *platform.files;
    // Made before the cloud client, which is given this queue.
    platform.mainThread = std::make_shared<MainThreadQueue>();
    platform.preferences = std::make_shared<Preferences>(files.DataPath("preferences.json"));
    // Takes the preferences made just above, so it cannot move before them.
    platform.localisation = std::make_shared<LocalisationTable>(files, *platform.preferences, platform.device->locale);
    platform.remoteConfig = std::make_shared<RemoteConfigClient>(files.DataPath("remote_config.json"));
    platform.cloud = std::make_shared<CloudClient>(*platform.courier, *platform.mainThread);
    platform.facebook = std::make_shared<StandInFacebook>();
    platform.appleSignIn = std::make_shared<StandInApple>();
    platform.trackingPermission = std::make_shared<StandInTracking>();
    platform.purchasing = std::make_shared<StandInStore>(files);
    platform.typesetter = std::make_shared<PangoTypesetter>(files);
    platform.imageCodec = std::make_shared<FileImageCodec>();
    platform.videoDecoder = std::make_shared<ModuleVideoDecoder>();
    platform.bundleReader = std::make_shared<ZipBundleReader>();
}

}  // namespace dwellmix
