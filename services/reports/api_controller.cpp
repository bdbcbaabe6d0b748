/*
 * Turns game events into JSON records and posts them to the log server, each in its own routine,
 * so the caller never waits for the network. The tracking methods differ in their record and path
 * and share Post, which does no more with the answer than log a failure. Gift codes take a
 * separate route, because their answer has to be read and passed to one of two handlers.
 */
#include "services/reports/api_controller.h"

#include "foundation/store/data_controller.h"
#include "foundation/store/player_classify_controller.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/scene/wait_for_request.h"
#include "platform/settings.h"
#include "services/account/database_controller.h"
#include "services/reports/gift_code.h"
#include "services/reports/report_records.h"

namespace dwellmix {
namespace {

// Built anew for each report, so an account that is linked during the run appears in the reports
// that follow. Without one, the two account ids keep their defaults.
Reporter ThisDevice() {
    const DeviceInfo& device = platform::Device();
    Reporter reporter{ApplicationKey(), device.uniqueId, device.appVersion, PlatformNumber(), device.model};
    if (const std::string& id = DatabaseController::Instance().data.ClientID; !id.empty()) reporter.facebookId = id;
    if (const CloudUser* user = platform::Cloud().CurrentUser()) reporter.firebaseId = user->UserId;
    return reporter;
}

int PlayerClass() {
    return PlayerClassifyController::Instance().GetPlayerClassifyLevel();
}

WebRequest Send(const char* path, std::string json) {
    // The path is joined straight onto the server's address, with nothing put between them.
    return platform::Http().Send(
        HttpRequest::PostJson(platform::Settings().Server("logServerUrl") + path, std::move(json)));
}

}  // namespace

void APIController::TaskTracking(const std::string& name, const std::string& value) {
    // The JSON is made before the routine starts, and the routine owns its copy. The caller's
    // strings may therefore be gone by the time the answer arrives.
    StartRoutine(Post(URL::LevelURL, ToJson(APITaskEvent{name, value, ThisDevice(), PlayerClass()})));
}

void APIController::IAPTracking(const std::string& name, const std::string& value, int num) {
    // Purchases go to the same path as tasks, decor and downloads, so it is the record that tells
    // them apart.
    StartRoutine(Post(URL::LevelURL, ToJson(APIInAppTracking{name, ThisDevice(), PlayerClass(), value, num})));
}

void APIController::DecorTracking(const std::string& name) {
    StartRoutine(Post(URL::LevelURL, ToJson(APIDecorEvent{"complete", name, ThisDevice(), PlayerClass()})));
}

void APIController::DownloadAssetTracking(const std::string& name, const std::string& value) {
    // The value comes before the name here, unlike in TaskTracking. The order follows the fields
    // of the record, and swapping two strings would still compile.
    StartRoutine(Post(URL::LevelURL, ToJson(APIDownloadEvent{value, name, ThisDevice(), PlayerClass()})));
}

void APIController::LogEvent(const std::string& name, const std::string& log) {
    StartRoutine(Post(URL::LogEvent, ToJson(APILogEvent{log, name, ThisDevice(), PlayerClass()})));
}

void APIController::ScreenTracking(const std::string& screenName) {
    // Screen and ad reports carry the device but not the player class.
    StartRoutine(Post(URL::ScreenURL, ToJson(APIScreenEvent{screenName, ThisDevice()})));
}

void APIController::AdsTracking(int nw, int state, const std::string& name) {
    StartRoutine(Post(URL::OpenAppURL, ToJson(APIAdsEvent{nw, state, name, ThisDevice()})));
}

void APIController::CheckGiftCode(const std::string& code, GiftHandler onSuccess, MessageHandler onFailure) {
    // A gift question has no Reporter, just the application, the device, the platform and the
    // code.
    const GiftCodeChecking question{ApplicationKey(), platform::Device().uniqueId, PlatformNumber(), code};
    StartRoutine(AskAboutGift(ToJson(question), std::move(onSuccess), std::move(onFailure)));
}

Routine APIController::Post(const char* path, std::string json) {
    // The request is a local of the routine, so it stays alive across the wait and its response
    // can be read afterwards.
    const WebRequest request = Send(path, std::move(json));
    const WaitUntil answered = WaitForRequest(request);
    co_await answered;
    if (!request.Response().Ok()) LogWarning("Error : {}", request.Response().error);
}

// The handlers are taken by value because the routine outlasts the call that started it. They are
// called without a test, so both must be set: an empty std::function throws.
Routine APIController::AskAboutGift(std::string json, GiftHandler onSuccess, MessageHandler onFailure) {
    const WebRequest request = Send(URL::GiftCodeURL, std::move(json));
    const WaitUntil answered = WaitForRequest(request);
    co_await answered;
    const HttpResponse& response = request.Response();
    if (!response.Ok()) {
        LogWarning("Error : {}", response.error);
        // A failed request passes on the transport's error, while a reply that arrives but cannot
        // be used passes on the reader's error below.
        onFailure(response.error);
    } else if (!response.body.empty()) {
        LogInfo("{}", response.body);
        // The item database is handed over with the reply, and the result holds either the gifts
        // or an error, so exactly one handler runs.
        const auto gifts = ReadGiftReply(response.body, DataController::Instance().ItemDataBases);
        gifts ? onSuccess(*gifts) : onFailure(gifts.Error());
    }
}

}  // namespace dwellmix
