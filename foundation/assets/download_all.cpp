/*
 * Works through a JSON list of bundle names in one routine, which asks Haulcraft for one bundle at
 * a time, moves the bar and records at the end whether every request succeeded.
 */
#include "foundation/assets/download_all.h"

#include "foundation/assets/haulcraft.h"
#include "foundation/toolkit/strings.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

constexpr double kPauseAfterEach = 1.5;

}  // namespace

void DownloadAll::DownloadAllAsset() {
    if (running_.IsRunning()) return;
    auto links = FromJson<std::vector<std::string>>(txtLink);
    // Returns before the panel is shown, so an unreadable list leaves it as it was.
    if (!links) return LogError("The list of bundles to download cannot be read: {}", links.Error());
    Object().SetActive(true);
    running_ = StartRoutine(IEForceDownBunches(std::move(*links)));
}

// Takes the list by value: the routine owns it across its waits, which keeps the reference to each
// name valid.
Routine DownloadAll::IEForceDownBunches(std::vector<std::string> links) {
    bool allArrived = true;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const std::string& name = links[i];
        // Counts only the bundles already dealt with: the third of four starts at 2 * 834 / 4 =
        // 417.
        imgProgress->place.size = {float(i) * kBarWidth / float(links.size()), kBarHeight};
        txtName->SetText(ReplaceAll(name, "_", "t"));
        const auto load = Haulcraft::Instance().LoadBundle(Haulcraft::CombineForceDownLink(name), name, {}, {}, false);
        while (!load.IsDone()) co_await WaitFrames();
        allArrived = allArrived && !load.HasFailed();
        co_await WaitSeconds(kPauseAfterEach);
    }
    // One failure leaves the preference as it was. Haulcraft reads it when created, so it takes
    // effect in a later run.
    if (allArrived) {
        platform::Prefs().SetInt(Haulcraft::kIgnoreRedownLoadKey, 1);
        platform::Prefs().Save();
    }
    Object().SetActive(false);
}

}  // namespace dwellmix
