// What the event data and the event board need from the event screens. Unbound, each role does nothing.
#pragma once

#include "foundation/records/game_task.h"
#include "platform/scene/port.h"

namespace dwellmix {

/// What the HUD of an event scene does beyond `IHud`.
class IEventHud {
public:
    virtual ~IEventHud() = default;

    virtual void SpawnTaskReward(const GameTask& /*task*/) {}
    virtual void SetTextLevelEvent() {}
};

/// The task panel of an event scene. Its red dots are the scene's `ITaskBadge`.
class IEventTaskPanel {
public:
    virtual ~IEventTaskPanel() = default;

    /// Rebuilds the rows.
    virtual void SetUpData() {}
    virtual void OnShow() {}
};

/// The home screen's panel on which a timed event is chosen, claimed and waited for.
class ITimedEventPanel {
public:
    virtual ~ITimedEventPanel() = default;

    virtual void OnShow() {}
    /// The label of the button that leads to it; an empty text hides the label.
    virtual void UpdateEventTextTime(const std::string& /*text*/) {}
};

inline IEventHud& EventHud() {
    return Port<IEventHud>::Get();
}
inline IEventTaskPanel& EventTaskPanel() {
    return Port<IEventTaskPanel>::Get();
}
inline ITimedEventPanel& TimedEventPanel() {
    return Port<ITimedEventPanel>::Get();
}

}  // namespace dwellmix
