// What the event data, board and screens need from those above them. Unbound, each role does nothing.
#pragma once

#include "foundation/ports.h"
#include "foundation/records/game_task.h"
#include "platform/scene/port.h"

namespace dwellmix {

class SceneObject;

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

/// Whoever coaches the player through an event scene. The board reports to it as its `IBoardCoach`.
class IEventCoach {
public:
    virtual ~IEventCoach() = default;

    /// The curtains or a panel have opened, or the task panel has closed.
    virtual void CheckTutorial() {}
    /// The cards that explain an event and the season, at the player's request: their button only closes them.
    virtual void ShowCoreLoopCard(SceneObject& /*parent*/) {}
    virtual void InitTutCoreLoop() {}
};

/// The shop of an event scene.
class UIShop {
public:
    virtual ~UIShop() = default;

    /// For a currency that is short, or whose counter's plus was pressed.
    virtual void OnShow(ShopPage /*page*/) {}
    /// The HUD's shop button.
    virtual void OnShowItems() {}
    virtual bool IsShopOpen() const { return false; }
};

inline IEventCoach& EventCoach() {
    return Port<IEventCoach>::Get();
}
inline UIShop& EventShop() {
    return Port<UIShop>::Get();
}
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
