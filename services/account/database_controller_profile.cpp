// The database controller's fetching of the player's Facebook name and picture.
#include "platform/facebook.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene/stage.h"
#include "platform/scene/wait_for_request.h"
#include "platform/scene/widgets/text.h"
#include "progression/hud/ui_controller.h"
#include "progression/level/panel_level_controller.h"
#include "progression/level/profile_pic_controller.h"
#include "services/account/database_controller.h"

namespace dwellmix {
namespace {

// Seconds between storing the file and telling the views to load it.
constexpr double kPauseBeforeShowing = 0.1;

struct GraphName {
    std::string name;

    void Fields(JsonFields& field) { field("name", name); }
};

// Follows the nesting of the answer, in which the address lies one level down: {"data": {"url":
// "..."}}.
struct GraphPicture {
    struct Data {
        std::string url;

        void Fields(JsonFields& field) { field("url", url); }
    } data;

    void Fields(JsonFields& field) { field("data", data); }
};

// Call it only once the request has been answered. A failed request passes on its own error, and a
// body that does not parse gets a fixed text instead.
template <class Answer>
Result<Answer> Read(const WebRequest& request) {
    if (!request.Response().Ok()) return Failure{request.Response().error};
    auto answer = FromJson<Answer>(request.Response().body);
    // The parser's own message may quote an address that holds a token.
    if (!answer) return Failure{"the answer cannot be read"};
    return answer;
}

// Decodes the picture and encodes it again, so that the file holds PNG whichever format was
// served. An empty encoding returns before the write, which leaves an earlier picture as it was.
Outcome StorePicture(const HttpResponse& response) {
    if (!response.Ok()) return Failure{response.error};
    const std::string png = platform::ImageCodec().EncodePng(platform::ImageCodec().Decode(response.body));
    if (png.empty()) return Failure{"the answer is no picture"};
    return WriteFile(platform::Files().DataPath(ProfilePicController::kFileName), png);
}

}  // namespace

Routine DatabaseController::FetchName() {
    const WebRequest request = platform::Facebook().GraphGet("/me?fields=name");
    const WaitUntil answered = WaitForRequest(request);
    co_await answered;
    const auto me = Read<GraphName>(request);
    if (!me) {
        // A failure does not end the routine: the HUD below still gets the stored name.
        LogWarning("Error Response:\n{}", me.Error());
    } else if (!platform::Facebook().IsLoggedIn()) {
        LogInfo("Login cancelled by Player");
        // The player may have logged out while the request was under way. The name is then neither
        // stored nor shown.
        co_return;
    } else if (!me->name.empty()) {
        platform::Prefs().SetString(PanelLevelController::kUserNameKey, me->name);
    }
    if (const UIController* hud = UIController::instance) {
        hud->PanelLevelController->txtPlayerName->SetText(PanelLevelController::StoredPlayerName());
    }
}

// Takes two requests. With `redirect=false` the first brings JSON that names the picture's
// address, and the second fetches the picture itself. The token from the start tells at the end
// whether the same login still holds.
Routine DatabaseController::FetchPicture() {
    const std::string owner = platform::Facebook().AccessToken();
    WebRequest request = platform::Facebook().GraphGet("/me/picture?redirect=false&width=248&height=248");
    const WaitUntil answered = WaitForRequest(request);
    co_await answered;
    const auto picture = Read<GraphPicture>(request);
    if (!picture) co_return LogWarning("The profile picture cannot be found: {}", picture.Error());

    // Assigned to the same variable, because `answered` was made for `request` and is awaited a
    // second time.
    request = platform::Http().Send(HttpRequest::Get(picture->data.url));
    co_await answered;
    // After a log-out the file would be shown for the next account.
    if (platform::Facebook().AccessToken() != owner) co_return;
    if (const auto stored = StorePicture(request.Response()); !stored) {
        co_return LogWarning("The profile picture cannot be kept: {}", stored.Error());
    }
    co_await WaitSeconds(kPauseBeforeShowing);
    // The views are looked up only now, so one that was opened during the download is found as
    // well.
    for (auto* view : Stage::Current().Root().GetAllInChildren<ProfilePicController>()) view->LoadProfilePicture();
}

}  // namespace dwellmix
