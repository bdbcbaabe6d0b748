// What decoration needs from the floors above it, beyond the HUD and the ads. Unbound, each role does nothing.
#pragma once

#include "platform/scene/port.h"

namespace dwellmix {

/// The home screen around the room.
class IDecorationHost {
public:
    virtual ~IDecorationHost() = default;

    /// Shows or hides the design button that the tasks have placed in the room.
    virtual void OnChangeFurnitureDesignBtn(bool /*active*/) {}
    /// Asks the player for a rating.
    virtual void OnOpenRateUs() {}
};

/// Whoever coaches the player, told as the room is shown or hidden.
class IRoomCoach {
public:
    virtual ~IRoomCoach() = default;

    virtual void SetUpPassivePlayTutorial() {}
    virtual void DeskCompletedTutorial() {}
};

inline IDecorationHost& DecorationHost() {
    return Port<IDecorationHost>::Get();
}
inline IRoomCoach& RoomCoach() {
    return Port<IRoomCoach>::Get();
}

}  // namespace dwellmix
