/*
 * Gets the game's bundles prepared at launch and says where the remote tables are found. OnStart
 * sets two routines racing, a timer and the fetch of the remote configuration, and
 * isPreparedBundle_ lets only the first to arrive start the preparation. A fetch that arrives
 * first starts it even if it failed, and only a successful one goes on to activate the new
 * configuration. The table functions build the key and path by which event and season tables are
 * looked up.
 */
#include "foundation/startup/firebase_service_controller.h"

#include <utility>

#include "foundation/assets/haulcraft.h"
#include "foundation/ports.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/scene/stage.h"
#include "platform/scene/wait_for_request.h"

namespace dwellmix {
namespace {

constexpr int kFetchPatienceSeconds = 7;

}  // namespace

void FirebaseServiceController::OnStart() {
    StartRoutine(PrepareAfterTimeout());
    StartRoutine(FetchRemoteConfig());
}

Routine FirebaseServiceController::PrepareAfterTimeout() {
    co_await WaitRealSeconds(kFetchPatienceSeconds);
    // The exchange reads the old value and claims the start in one step. If the fetch was first,
    // the timer still runs out but does nothing.
    if (std::exchange(isPreparedBundle_, true)) co_return;
    Haulcraft::Instance().StartPrepareBundle();
    LogInfo("PrepareBundle after {} second", kFetchPatienceSeconds);
}

Routine FirebaseServiceController::FetchRemoteConfig() {
    auto& config = platform::RemoteConfig();
    // This return leaves the flag unset, so the bundles are then started by the timer after its 7
    // seconds.
    if (const auto status = config.CheckDependencies(); status != DependencyStatus::Available) {
        LogError("Could not resolve all Firebase dependencies: {}", ToString(status));
        co_return;
    }
    CloudSave().SetUpFirebaseAuth();

    const WebRequest fetch = config.Fetch();
    const auto answered = WaitForRequest(fetch);
    co_await answered;
    // If the timer was first, a late answer is neither logged nor activated in this run.
    if (std::exchange(isPreparedBundle_, true)) co_return;

    const bool fetched = fetch.Response().Ok();
    if (fetched) {
        LogInfo("fetchTask IsCompleted: {:.2f}", Stage::Current().Time().seconds);
    } else {
        LogError("cant fetch remote config");
        LogInfo("{}", fetch.Response().error);
    }
    // The start does not wait for the activation, so the main tables are those that an earlier run activated.
    Haulcraft::Instance().StartPrepareBundle();
    if (!fetched) co_return;
    if (const auto activation = config.Activate(fetch); !activation) {
        LogError("The remote config cannot be activated: {}", activation.Error());
    }
}

std::string FirebaseServiceController::GetDefaultBundleVersion() {
    auto remote = TableSource{.remoteKey = "BundleVersion"}.RemoteText();
    // An empty remote text counts as no answer.
    return remote.empty() ? Haulcraft::GetStringDefaultVersionsAssetBundle() : remote;
}

TableSource FirebaseServiceController::GetEventItemDataDefault(int eventID) {
    LogInfo("GetEventItemDataDefault(int EventID) {}", eventID);
    return EventTable(eventID, "Item_Data");
}

// Event 3 with "Task_Data" gives the key "EV3_Task_Data" and the path "Event/EV3_Task_Data".
TableSource FirebaseServiceController::EventTable(int eventID, std::string_view table) {
    const auto key = fmt::format("EV{}_{}", eventID, table);
    return {key, "Event/" + key};
}

// The folder must bring its own closing slash: "BattlePass/" with "BPLevel_Data" gives
// "SeasonEvent/BattlePass/SSEV102_BPLevel_Data". The key itself leaves the folder out.
TableSource FirebaseServiceController::SeasonTable(std::string_view folder, std::string_view table) {
    const auto key = fmt::format("SSEV102_{}", table);
    return {key, fmt::format("SeasonEvent/{}{}", folder, key)};
}

}  // namespace dwellmix
