#include "foundation/devtools/debugger_window.h"

#include "platform/scene/stage.h"
#include "platform/scene/widgets/scroll_view.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

void DebuggerWindow::OnCreate() {
    instance_ = this;
    // A line may be logged in the middle of anything, so the scene is left alone until the next update.
    listener_.emplace([this](LogLevel, std::string_view message) {
        Log.append(message).push_back('\n');
        if (AutoShow) ShowWindow = true;
    });
}

void DebuggerWindow::OnUpdate(float /*deltaTime*/) {
    if (Stage::Current().WasKeyPressed(OpenKey)) ShowWindow = true;
    window->SetActive(ShowWindow);
    if (ShowWindow) ListNewLines();
}

void DebuggerWindow::OnClickClose() {
    ShowWindow = false;
    Log.clear();
    listed_ = 0;
    ScrollView->Content().DestroyChildren();
    ScrollView->SetOffset(0);
}

// One label a line: as a single label, a long log would outgrow any texture and be set anew with each message.
void DebuggerWindow::ListNewLines() {
    const std::size_t known = Log.size();
    while (listed_ < known) {
        const std::size_t end = Log.find('\n', listed_);
        SceneObject& line = ScrollView->Content().AddChild("Line", {.size = {ScrollView->Object().Size().x, 0}});
        auto& label = line.Add<Text>(TextStyle);
        label.SetText(Log.substr(listed_, end - listed_));
        line.place.size.y = label.ContentSize().y + 1;
        listed_ = end + 1;
    }
}

}  // namespace dwellmix
