/*
 * Assembles a platform out of test doubles. The constructor prepares the data folder and the
 * settings, then lends the platform the doubles that this object owns. The setters change settings
 * or files for a later read to find. Reboot sets up the common facilities again, while the clock,
 * the server and the doubles themselves carry on.
 */
#include "tests/support/headless_platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "app/common_facilities.h"
#include "app/version.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/system_info.h"
#include "platform/scene/stage.h"

namespace dwellmix {
namespace {

class SoftwareCapture final : public IScreenCapture {
public:
    explicit SoftwareCapture(const Vec2& windowSize) : windowSize_(windowSize) {}

    Bitmap Capture() override {
        return Renderer(int(windowSize_.x), int(windowSize_.y)).Capture(Stage::Current().Draw());
    }

private:
    // A reference, so that the next capture follows a change of the window's size. The size must
    // outlive this object.
    const Vec2& windowSize_;
};

/// The clock's time as the stand-in server keeps it.
std::chrono::system_clock::time_point ServerTimeOf(DateTime utc) {
    using namespace std::chrono;
    // The stamp counts seconds from the start of 2000, so 86400 becomes 2 January 2000.
    return sys_days{year{2000} / 1 / 1} + duration_cast<system_clock::duration>(duration<double>(utc.Stamp()));
}

/// A pointer that does not own.
template <class Facility>
std::shared_ptr<Facility> Lend(Facility& facility) {
    // Shares ownership of nothing, so the last copy deletes nothing. What is lent must outlive the
    // pointer, which holds for the platform's doubles because they are declared before facilities_
    // and so destroyed after it.
    return {std::shared_ptr<void>(), &facility};
}

template <class T>
T Require(Result<T> result) {
    if (!result) throw std::runtime_error(result.Error());
    return std::move(*result);
}

}  // namespace

// The folder is declared as the first member, so it exists when the server's path is built from
// it, and goes last.
HeadlessPlatform::HeadlessPlatform(std::uint64_t seed)
    : dice(seed),
      device{"headless-device", "Headless", "Linux", GameVersion(), "C"},
      server(folder_ / "data/standin", ProgramFolder() + "/served") {
    std::filesystem::create_directory(folder_ / "data");
    // The test's own packaged folder is listed before the program's, so that SetPackaged can
    // replace a single file.
    const FileStore files(folder_ / "data", {folder_ / "packaged", ProgramFolder() + "/packaged"});
    facilities_.files = std::make_shared<FileStore>(files);
    facilities_.settings = std::make_shared<SettingsTable>(Require(LoadSettings(files, "")));
    facilities_.settings->SetStandInAddress("http://standin.test");
    server.offersCampaign = false;
    // The game renews its tokens by this clock, so the server lets them expire by it too.
    server.now = [this] { return ServerTimeOf(clock.UtcNow()); };
    facilities_.clock = Lend(clock);
    facilities_.random = Lend(dice);
    facilities_.device = Lend(device);
    facilities_.urlOpener = Lend(urls);
    // One network plays all three roles, so dropping its transfers ends downloads and both kinds
    // of errand together.
    facilities_.http = Lend(network);
    facilities_.courier = Lend(network);
    facilities_.storageCourier = Lend(network);
    facilities_.secureStorage = Lend(keyring);
    facilities_.notifications = Lend(notifications);
    facilities_.analytics = Lend(analytics);
    facilities_.attribution = Lend(attribution);
    facilities_.adNetwork = Lend(adNetwork);
    facilities_.audio = Lend(audio);
    facilities_.screenCapture = std::make_shared<SoftwareCapture>(windowSize);
    AddCommonFacilities(facilities_);
}

HeadlessPlatform::~HeadlessPlatform() {
    // An exception that leaves the test body unwinds through here before the test framework
    // records a failure, so both signs are checked.
    if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
    for (const std::string& error : log.errors) fmt::print("The game logged the error: {}\n", error);
}

void HeadlessPlatform::SetSettings(std::string_view json) const {
    Require(facilities_.settings->Overlay(json));
}

void HeadlessPlatform::SetPackaged(std::string_view name, std::string_view bytes) const {
    Require(WriteFile(folder_ / fmt::format("packaged/{}", name), bytes));
}

void HeadlessPlatform::SetRemoteValue(const std::string& key, std::string value) {
    // Values add up over calls, since the whole map is written each time. The same key replaces
    // its earlier value.
    remoteValues_[key] = std::move(value);
    Require(WriteFile(server.Files().DataPath("remote_config.json"), ToJson(remoteValues_)));
}

void HeadlessPlatform::Reboot() {
    // Preferences go to disk before the common facilities are set up again, so the next run finds
    // what this one set.
    facilities_.preferences->Save();
    network.DropTransfers();
    audio.StopMusic();
    audio.SetPaused(false);
    AddCommonFacilities(facilities_);
}

}  // namespace dwellmix
