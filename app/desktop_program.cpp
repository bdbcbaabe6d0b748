#include "app/desktop_program.h"

#include <filesystem>
#include <future>
#include <stdexcept>

#include "app/common_facilities.h"
#include "app/game.h"
#include "app/main_loop.h"
#include "app/version.h"
#include "foundation/startup/login_layout.h"
#include "foundation/widgets/kit/art.h"
#include "platform/desktop/curl_courier.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/keyring_storage.h"
#include "platform/desktop/notify_bubble.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/system_info.h"
#include "platform/desktop/timed_notifications.h"
#include "platform/desktop/window.h"
#include "platform/desktop/xdg_url_opener.h"
#include "platform/desktop/zip_bundle_reader.h"
#include "platform/json_lines_analytics.h"
#include "platform/log.h"
#include "platform/standin/loopback_listener.h"
#include "platform/standin/stand_in_ad_network.h"
#include "platform/standin/stand_in_server.h"

namespace dwellmix {
namespace {

class WindowCapture final : public IScreenCapture {
public:
    explicit WindowCapture(Window& window) : window_(window) {}

    Bitmap Capture() override { return window_.Capture(Stage::Current().Draw()); }

private:
    Window& window_;
};

Platform MakePlatform(const FileStore& files, const SettingsTable& settings, Window& window) {
    Platform platform;
    platform.clock = std::make_shared<SystemClock>();
    platform.random = std::make_shared<Dice>(FreshSeed());
    platform.files = std::make_shared<FileStore>(files);
    platform.settings = std::make_shared<SettingsTable>(settings);
    platform.device = std::make_shared<DeviceInfo>(DescribeDevice(files, GameVersion()));
    platform.urlOpener = std::make_shared<XdgUrlOpener>();
    platform.http = std::make_shared<CurlHttpClient>(settings.Server("storageUrl").starts_with("http://127.0.0.1:"));
    platform.courier = std::make_shared<CurlCourier>();
    platform.storageCourier = std::make_shared<CurlCourier>();
    platform.analytics = std::make_shared<JsonLinesAnalytics>(files.DataPath("analytics.jsonl"));
    platform.attribution = std::make_shared<JsonLinesAnalytics>(files.DataPath("attribution.jsonl"));
    platform.adNetwork = std::make_shared<StandInAdNetwork>(true);
    platform.audio = OpenSdlAudio(files.PackagedPath("sound"));
    platform.screenCapture = std::make_shared<WindowCapture>(window);
    AddCommonFacilities(platform);
    platform.secureStorage = std::make_shared<KeyringStorage>(platform.device->uniqueId, *platform.mainThread);
    return platform;
}

/// The art that the first frame and the window need, which is read while the window opens, as that takes longer.
struct EarlyArt {
    std::shared_ptr<IBundle> bundle;
    Bitmap icon;
    kit::DecodedArt firstScreen;
};

std::future<EarlyArt> ReadEarlyArt(const FileStore& files) {
    return std::async(std::launch::async, [path = files.PackagedPath("AndroidBundle/ui")] {
        EarlyArt art{ZipBundleReader().OpenPackaged("ui", path)};
        if (!art.bundle) return art;
        if (const Sprite icon = art.bundle->FindSprite("window_icon")) art.icon = icon->Decode();
        if (Sprite backdrop = art.bundle->FindSprite(kTitleBackdrop)) {
            Bitmap pixels = backdrop->Decode();
            art.firstScreen.emplace_back(std::move(backdrop), std::move(pixels));
        }
        return art;
    });
}

}  // namespace

void RunDesktopProgram(const Options& options) {
    CatchEndSignals();
    const FileStore files(std::filesystem::absolute(options.dataFolder), {ProgramFolder() + "/packaged"});
    auto settings = LoadSettings(files, options.settingsFile);
    if (!settings) throw std::runtime_error(settings.Error());
    if (const auto warning = MissingApiKeyWarning(*settings)) LogWarning("{}", *warning);
    const DataFolderLock lock(files.DataFolder());
    RemoveAbandonedDrafts(files.DataFolder());
    auto earlyArt = ReadEarlyArt(files);
    Window window({kGameTitle, options.width, options.height, options.fullscreen});

    StandInServer standIn(files.DataPath("standin"), ProgramFolder() + "/served");
    const LoopbackListener listener(standIn);
    settings->SetStandInAddress(listener.Address());

    Platform platform = MakePlatform(files, *settings, window);
    platform.mainThread->SetWake(&Window::Wake);
    EarlyArt art = earlyArt.get();
    if (!art.icon.Empty()) window.SetIcon(art.icon);
    platform.notifications = std::make_shared<TimedNotifications>(
        *platform.clock, [icon = art.icon](const Notification& due) { ShowNotifyBubble(kGameTitle, due, icon); });
    Game game(platform);
    kit::AdoptArt(std::move(art.bundle), std::move(art.firstScreen));
    game.Launch();
    RunMainLoop(game, window);
    game.Close();
}

}  // namespace dwellmix
