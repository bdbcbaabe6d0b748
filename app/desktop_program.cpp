#include "app/desktop_program.h"

#include <filesystem>
#include <stdexcept>

#include "app/common_facilities.h"
#include "app/game.h"
#include "app/main_loop.h"
#include "app/version.h"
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
#include "platform/json_lines_analytics.h"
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

/// From the game's own interface art: opening that bundle reads and checks all of it, which is worth doing once only
/// before the first frame.
Bitmap LoadIcon() {
    const Sprite icon = kit::Art("window_icon");
    return icon ? icon->Decode() : Bitmap{};
}

}  // namespace

void RunDesktopProgram(const Options& options) {
    CatchEndSignals();
    const FileStore files(std::filesystem::absolute(options.dataFolder), {ProgramFolder() + "/packaged"});
    auto settings = LoadSettings(files, options.settingsFile);
    if (!settings) throw std::runtime_error(settings.Error());
    const DataFolderLock lock(files.DataFolder());
    RemoveAbandonedDrafts(files.DataFolder());
    Window window({kGameTitle, options.width, options.height, options.fullscreen});

    StandInServer standIn(files.DataPath("standin"), ProgramFolder() + "/served");
    const LoopbackListener listener(standIn);
    settings->SetStandInAddress(listener.Address());

    Platform platform = MakePlatform(files, *settings, window);
    Game game(platform);
    const Bitmap icon = LoadIcon();
    if (!icon.Empty()) window.SetIcon(icon);
    platform.notifications = std::make_shared<TimedNotifications>(
        *platform.clock, [icon](const Notification& due) { ShowNotifyBubble(kGameTitle, due, icon); });
    game.Launch();
    RunMainLoop(game, window);
    game.Close();
}

}  // namespace dwellmix
