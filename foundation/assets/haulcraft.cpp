#include "foundation/assets/haulcraft.h"

#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene/stage.h"
#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

/// Names both the stored preference and the packaged table.
constexpr char kVersionList[] = "VersionsAssetBundle";

}  // namespace

void Haulcraft::OnCreate() {
    IgnoreRedownLoad = platform::Prefs().GetInt(kIgnoreRedownLoadKey) != 0;
}

void Haulcraft::StartPrepareBundle() {
    LogInfo("Start Prepare Bundle: {:.2f}", Stage::Current().Time().seconds);
    cdlbInfo = FromJson<CurrentDownLoadedBundleInfo>(platform::Prefs().GetString(kStoredCopiesKey)).ValueOr({});
    if (!InitDefaultVersion(FirebaseServiceController::GetDefaultBundleVersion())) {
        InitDefaultVersion(GetStringDefaultVersionsAssetBundle());
    }
    for (const char* name : {BundleName::Icons, BundleName::RoomPictures, BundleName::Extras}) LoadDefaultBundle(name);
    DataController::Instance().LoadData();
    CheckInternetConnection({});
}

bool Haulcraft::InitDefaultVersion(const std::string& json) {
    const auto list = FromJson<VersionDataCollection>(json);
    if (!list || !list->bundles) {
        LogError("The list of bundle versions cannot be read: {}", list ? "it has no bundles" : list.Error());
        return false;
    }
    platform::Prefs().SetString(kVersionList, json);
    platform::Prefs().Save();
    for (const auto& bundle : *list->bundles) listed_.Set(bundle);
    return true;
}

std::string Haulcraft::GetStringDefaultVersionsAssetBundle() {
    const bool useLast = !FirebaseServiceController::Instance().isTestMode && platform::Prefs().HasKey(kVersionList);
    return useLast ? platform::Prefs().GetString(kVersionList) : TableSource::Packaged(kVersionList).PackagedText();
}

std::shared_ptr<IBundle> Haulcraft::GetBundle(std::string_view name) const {
    const auto found = bundles_.find(name);
    return found == bundles_.end() ? nullptr : found->second;
}

std::shared_ptr<IBundle> Haulcraft::LoadDefaultBundle(const std::string& name) {
    if (!bundles_.contains(name)) {
        bundles_[name] = platform::BundleReader().Open(name, platform::Files().PackagedPath("AndroidBundle/" + name));
    }
    return GetBundle(name);
}

std::shared_ptr<IBundle> Haulcraft::LoadDefaultRoom0_0() {
    return LoadDefaultBundle(kBuiltInRoom.BundleName());
}

void Haulcraft::UnloadBundle(std::string name, float delay) {
    tween::Delay(Object(), delay, [this, name = std::move(name)] { bundles_.erase(name); }).SetRealTime();
}

}  // namespace dwellmix
