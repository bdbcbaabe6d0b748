/*
 * Starts the game in a window, runs it and shuts it down. Two tasks on other threads read the
 * first art and make the services while this thread opens the window. RunDesktopProgram then joins
 * them, puts the parts that need the window or this thread into the platform, and only then makes
 * the Game. The locals of that function own everything for the run, so their order of declaration
 * is also the order of teardown, reversed.
 */
#include "app/desktop_program.h"

#include <filesystem>
#include <future>
#include <optional>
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
#include "platform/desktop/late_audio.h"
#include "platform/desktop/notify_bubble.h"
#include "platform/desktop/pango_typesetter.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/system_info.h"
#include "platform/desktop/texture_cache.h"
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

    // Draws whichever stage is current at the time of the call, so a Stage has to exist by then,
    // and the window must outlive this object.
    Bitmap Capture() override { return window_.Capture(Stage::Current().Draw()); }

private:
    Window& window_;
};

Platform MakePlatform(const FileStore& files, const SettingsTable& settings, std::shared_ptr<IAudio> audio) {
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
    platform.audio = std::move(audio);
    AddCommonFacilities(platform);
    // Comes after AddCommonFacilities, which makes the main-thread queue that this is given.
    platform.secureStorage = std::make_shared<KeyringStorage>(platform.device->uniqueId, *platform.mainThread);
    return platform;
}

/// The art that the first frame and the window need, which is read while the window opens, as that takes longer.
struct EarlyArt {
    std::shared_ptr<IBundle> bundle;
    Bitmap icon;
    /// Held for the run, so that the title screen draws this very picture, from the pixels made for it here.
    Sprite backdrop;
    std::optional<Surface> backdropPixels;
};

std::future<EarlyArt> ReadEarlyArt(const FileStore& files) {
    // The path is copied into the task, so the task keeps no reference to the file store.
    return std::async(std::launch::async, [path = files.PackagedPath("AndroidBundle/ui")] {
        EarlyArt art{ZipBundleReader().OpenPackaged("ui", path)};
        // Without a bundle the icon and the backdrop stay empty, and the caller skips the steps
        // that use them.
        if (!art.bundle) return art;
        if (const Sprite icon = art.bundle->FindSprite("window_icon")) art.icon = icon->Decode();
        art.backdrop = art.bundle->FindSprite(kTitleBackdrop);
        if (art.backdrop) art.backdropPixels.emplace(art.backdrop->Decode());
        return art;
    });
}

/// The stand-in server and the facilities, which are made while the window opens.
struct Services {
    // Members are destroyed from last to first: the platform goes before the listener, and the
    // listener before the server it refers to.
    std::unique_ptr<StandInServer> standIn;
    std::unique_ptr<LoopbackListener> listener;
    std::shared_ptr<LateAudio> audio;
    Platform platform;
};

std::future<Services> MakeServices(const FileStore& files, SettingsTable settings) {
    // The file store is captured by reference and must outlive the task. The settings are the
    // task's own copy, and the lambda is mutable because it changes them.
    return std::async(std::launch::async, [&files, settings = std::move(settings)]() mutable {
        Services made;
        made.standIn = std::make_unique<StandInServer>(files.DataPath("standin"), ProgramFolder() + "/served");
        made.listener = std::make_unique<LoopbackListener>(*made.standIn);
        // Set before MakePlatform, which copies the settings: a later change here would not reach
        // the platform.
        settings.SetStandInAddress(made.listener->Address());
        made.audio = std::make_shared<LateAudio>(ProgramFolder() + "/dwellmix-audio.so", files.PackagedPath("sound"));
        made.platform = MakePlatform(files, settings, made.audio);
        return made;
    });
}

}  // namespace

void RunDesktopProgram(const Options& options) {
    // First of all, so that a signal during the start only sets a flag, and the main loop then
    // ends before its first turn.
    CatchEndSignals();
    const FileStore files(std::filesystem::absolute(options.dataFolder), {ProgramFolder() + "/packaged"});
    auto settings = LoadSettings(files, options.settingsFile);
    if (!settings) throw std::runtime_error(settings.Error());
    // Has to read the settings here, as they are moved into the services task below.
    if (const auto warning = MissingApiKeyWarning(*settings)) LogWarning("{}", *warning);
    // Taken before anything in the data folder is removed, and held until this function returns.
    const DataFolderLock lock(files.DataFolder());
    RemoveAbandonedDrafts(files.DataFolder());
    // Both futures come from std::async, so their destructors wait for the tasks. If the window
    // fails to open, the file store still outlives the threads that use it.
    auto earlyArt = ReadEarlyArt(files);
    auto services = MakeServices(files, std::move(*settings));
    Window window({kGameTitle, options.width, options.height, options.fullscreen});
    // Waits for the task and throws here whatever it threw, so a failure on that thread ends the
    // start like one on this thread.
    Services made = services.get();
    Platform& platform = made.platform;
    // Work posted from another thread can now end the main loop's wait for window events.
    platform.mainThread->SetWake(&Window::Wake);
    platform.screenCapture = std::make_shared<WindowCapture>(window);
    // Pango gives each thread a font map of its own, and the text is set on this one.
    platform.typesetter = std::make_shared<PangoTypesetter>(files);
    // Launching only asks for the first scene, which the first frame builds: the art may come after it.
    Game game(platform);
    game.Launch();
    // Waits for the art if it is still being read. This has to be done before the main loop, whose
    // first frame uses it.
    EarlyArt art = earlyArt.get();
    if (!art.icon.Empty()) window.SetIcon(art.icon);
    // The icon is copied into the callback, which may run long after this point.
    platform.notifications = std::make_shared<TimedNotifications>(
        *platform.clock, [icon = art.icon](const Notification& due) { ShowNotifyBubble(kGameTitle, due, icon); });
    // The pixels are moved out, but the backdrop sprite stays in the local art until the function
    // returns.
    if (art.backdropPixels) TextureCache::Prepare(*art.backdrop, std::move(*art.backdropPixels));
    kit::AdoptArt(std::move(art.bundle));
    // Opening the audio is left until the first frame is shown, so that it does not delay that
    // frame.
    RunMainLoop(game, window, [&made] { made.audio->OpenSoon(); });
    game.Close();
}

}  // namespace dwellmix
