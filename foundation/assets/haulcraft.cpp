/*
 * Settles at launch which bundle versions count as current, and holds the loaded bundles by name.
 * The launch reads the record of stored copies, then picks a version list, then opens the built-in
 * bundles and loads the game's data. Every version list passes through InitDefaultVersion, which
 * checks it, stores its text for later runs and copies its entries into the table in memory.
 */
#include "foundation/assets/haulcraft.h"

#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene/stage.h"
#include "platform/scene/tween.h"
#include "platform/scene/wait_for_request.h"

namespace dwellmix {
namespace {

/// Names both the stored preference and the packaged table.
constexpr char kVersionList[] = "VersionsAssetBundle";
constexpr char kStoredCopiesKey[] = "CurrentDownLoadedBundleInfo";

}  // namespace

void Haulcraft::OnCreate() {
    // Read once here, so a change to the preference during play does not alter this object's
    // behaviour.
    IgnoreRedownLoad = platform::Prefs().GetInt(kIgnoreRedownLoadKey) != 0;
}

void Haulcraft::StartPrepareBundle() {
    LogInfo("Start Prepare Bundle: {:.2f}", Stage::Current().Time().seconds);
    LoadCurrentDownLoadedBundleInfo();
    // The Firebase list comes first. Only if it cannot be read does the launch turn to the list
    // kept from an earlier run, or to the packaged one.
    if (!InitDefaultVersion(FirebaseServiceController::GetDefaultBundleVersion())) {
        InitDefaultVersion(GetStringDefaultVersionsAssetBundle());
    }
    PrepareNecessaryBundle();
    // No action is passed: the probe is wanted only for the flag it sets.
    CheckInternetConnection({});
}

void Haulcraft::PrepareNecessaryBundle() {
    for (const char* name : {BundleName::Icons, BundleName::RoomPictures, BundleName::Extras}) LoadDefaultBundle(name);
    DataController::Instance().LoadData();
}

void Haulcraft::LoadCurrentDownLoadedBundleInfo() {
    // A missing or unreadable record becomes an empty one, in which Find knows no bundle.
    cdlbInfo = FromJson<CurrentDownLoadedBundleInfo>(platform::Prefs().GetString(kStoredCopiesKey)).ValueOr({});
}

void Haulcraft::SaveCurrentDownLoadedBundleInfo() const {
    platform::Prefs().SetString(kStoredCopiesKey, ToJson(cdlbInfo));
    platform::Prefs().Save();
}

std::string Haulcraft::CurrentPlatformString() {
    constexpr std::string_view kKnown[] = {"Android", "iOS", "Windows", "macOS"};
    const std::string& system = platform::Device().platform;
    return Contains(kKnown, system) ? system : "unknown";
}

bool Haulcraft::InitDefaultVersion(const std::string& json) {
    const auto list = FromJson<VersionDataCollection>(json);
    // Checked before anything is stored, so a bad text cannot replace the last good list in the
    // preferences.
    if (!list || !list->bundles) {
        LogError("The list of bundle versions cannot be read: {}", list ? "it has no bundles" : list.Error());
        return false;
    }
    platform::Prefs().SetString(kVersionList, json);
    platform::Prefs().Save();
    // Entries are added or overwritten, never removed: a bundle that the new list leaves out keeps
    // its earlier version and checksum.
    for (const auto& bundle : *list->bundles) listed_.Set(bundle);
    return true;
}

std::string Haulcraft::GetStringDefaultVersionsAssetBundle() {
    // Test mode passes over the kept list and takes the packaged one.
    const bool useLast = !FirebaseServiceController::Instance().isTestMode && platform::Prefs().HasKey(kVersionList);
    return useLast ? platform::Prefs().GetString(kVersionList) : TableSource::Packaged(kVersionList).PackagedText();
}

// The list in use was settled at launch, from what an earlier run had kept, so it can be older than the server's files.
// Left at that, it would refuse every sound download after an update.
void Haulcraft::AdoptNewerListOf(const std::string& name, std::uint32_t crc) {
    const TableSource newest{"BundleVersion", kVersionList};
    const auto list = newest.Read<VersionDataCollection>();
    const auto* entry = list.bundles ? FindBy(*list.bundles, &VersionData::bundleName, name) : nullptr;
    // The newer list is adopted only if it gives this very checksum for the bundle; otherwise the
    // list in use stays.
    if (entry && entry->crc == crc) InitDefaultVersion(ToJson(list));
}

void Haulcraft::DownloadVersionList(std::function<void(bool)> done) {
    StartRoutine(FetchVersionList(std::move(done)));
}

Routine Haulcraft::FetchVersionList(std::function<void(bool)> done) {
    auto request = HttpRequest::Get(DictionaryUrl["VersionUrl"]);
    if (DisableHTTPServerCache) {
        request.headers.emplace_back("Cache-Control", "no-cache, no-store, must-revalidate");
        request.headers.emplace_back("Pragma", "no-cache");
        request.headers.emplace_back("Expires", "0");
    }
    const WebRequest fetch = platform::Http().Send(std::move(request));
    const auto answered = WaitForRequest(fetch);
    co_await answered;
    if (!fetch.Response().Ok()) LogWarning("The list of bundle versions cannot be had: {}", fetch.Response().error);
    // The body is parsed only after a good answer, and a good answer with an unreadable body still
    // reports false.
    const bool taken = fetch.Response().Ok() && InitDefaultVersion(fetch.Response().body);
    if (done) done(taken);
}

std::shared_ptr<IBundle> Haulcraft::GetBundle(std::string_view name) const {
    const auto found = bundles_.find(name);
    // The caller shares ownership, so the bundle lasts while the caller holds it, even after
    // UnloadBundle has dropped this entry.
    return found == bundles_.end() ? nullptr : found->second;
}

std::shared_ptr<IBundle> Haulcraft::LoadDefaultBundle(const std::string& name) {
    // The test is for an entry, not for a usable bundle: a null result that was kept is returned
    // again without another attempt.
    if (!bundles_.contains(name)) {
        bundles_[name] =
            platform::BundleReader().OpenPackaged(name, platform::Files().PackagedPath("AndroidBundle/" + name));
    }
    return GetBundle(name);
}

std::shared_ptr<IBundle> Haulcraft::LoadDefaultRoom0_0() {
    return LoadDefaultBundle(kBuiltInRoom.BundleName());
}

void Haulcraft::UnloadBundle(std::string name, float delay) {
    // The callback owns its copy of the name, as it runs after this call has returned. It erases
    // whatever the name stands for by then, including a bundle loaded again during the delay; a
    // name with no entry is harmless.
    tween::Delay(Object(), delay, [this, name = std::move(name)] { bundles_.erase(name); }).SetRealTime();
}

}  // namespace dwellmix
