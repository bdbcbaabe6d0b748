// The part of ToolHelper that works on scene objects.
#include "foundation/toolkit/tool_helper.h"
#include "platform/http.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tween.h"

namespace dwellmix::ToolHelper {
namespace {

/// Waits for a page on an object of its own, so that the request ends with the owner.
class PageRequest : public Component {
public:
    PageRequest(std::string url, std::function<void(std::string)> done)
        : request_(platform::Http().Send(HttpRequest::Get(std::move(url)))), done_(std::move(done)) {}

    void OnUpdate(float) override {
        if (!request_.IsDone()) return;
        constexpr std::size_t kLength = 80;
        // A page is taken from a status of 200 to 298 only.
        constexpr int kLastPageStatus = 298;
        const HttpResponse& response = request_.Response();
        Object().Destroy();
        done_(response.Ok() && response.status <= kLastPageStatus ? response.body.substr(0, kLength) : "");
    }

private:
    WebRequest request_;
    std::function<void(std::string)> done_;
};

}  // namespace

void SetDefaultTransform(SceneObject& object) {
    object.SetLocalPosition({0, 0});
    object.scale = Vec2{1};
    object.SetActive(true);
}

void SetRectTransform(SceneObject& a, const SceneObject& b) {
    a.place = b.place;
    a.scale = b.scale;
}

void DelaySetActive(SceneObject& object, bool active, float seconds) {
    tween::Delay(object, seconds, [&object, active] { object.SetActive(active); });
}

void GetHtmlFromUri(SceneObject& owner, std::string url, std::function<void(std::string)> done) {
    owner.AddChild("PageRequest").Add<PageRequest>(std::move(url), std::move(done));
}

}  // namespace dwellmix::ToolHelper
