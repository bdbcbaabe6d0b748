// The developers' window onto the log. It collects lines for as long as its scene lasts.
#pragma once

#include <optional>
#include <string>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"
#include "platform/typesetter.h"

namespace dwellmix {

class ScrollView;

class DebuggerWindow : public Component {
public:
    Key OpenKey = Key::Menu;
    /// Every line opens the window.
    bool AutoShow = true;
    bool ShowWindow = false;
    dwellmix::TextStyle TextStyle;
    Ref<SceneObject> window;
    /// Its content is a column.
    Ref<dwellmix::ScrollView> ScrollView;

    /// Null on a device that is not a developer's.
    static DebuggerWindow* Instance() { return instance_; }

    const std::string& DebuggerLog() const { return Log; }
    /// Hides the window and clears the log.
    void OnClickClose();

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    void ListNewLines();

    static inline Ref<DebuggerWindow> instance_;
    std::string Log;
    /// How much of `Log` has its labels, in bytes.
    std::size_t listed_ = 0;
    std::optional<LogListener> listener_;
};

/// Lets the pointer drag its object about.
class DragToMove : public Component, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override { grip_ = Object().Position() - event.pressPosition; }
    void OnDrag(const PointerEvent& event) override { Object().SetPosition(event.position + grip_); }
    void OnEndDrag(const PointerEvent& /*event*/) override {}

private:
    Vec2 grip_{0};
};

}  // namespace dwellmix
