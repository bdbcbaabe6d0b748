// The roles that a board needs and a higher floor plays. Unbound, each does nothing and answers "no".
#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/scene/port.h"

namespace dwellmix {

class IHolder;

/// Whoever coaches the player on the board of the scene in play. Positions are in the world.
class IBoardCoach {
public:
    virtual ~IBoardCoach() = default;

    /// Taps on a locked chest while no chest unlocks. The board counts them.
    int ChestClickAmount = 0;

    /// An item has come onto the main board, or the chain panel has opened. Answers whether a step was shown.
    virtual bool CheckFirstMergeTutorial() { return false; }
    /// After every merge, and every tap that dropped an item.
    virtual void ReCheckMergeTut() {}
    virtual void SellItemTutorial() {}
    virtual void BlueChestTutorial() {}
    /// Null when the board had no room for the first bubble.
    virtual void ShowBubbleTutorial(IHolder* /*cell*/) {}
    /// An item is turning into another, as a bubble does when it bursts: the bubble step, if shown, is over.
    virtual void EndBubbleTutorial() {}

    virtual void AcvitePassiveHand(Vec2 /*position*/, const std::string& /*instanceID*/) {}
    virtual bool IsPassiveHandOn(std::string_view /*instanceID*/) const { return false; }
    virtual void ActivePassiveArrow(Vec2 /*position*/, float /*rotationZ*/, bool /*deActiveOnUpdate*/) {}
    virtual void DoPassiveInventoryTutorial(Vec2 /*from*/, Vec2 /*to*/) {}
    virtual void DeAcvitePassiveTutorial(bool /*deActiveArrow*/) {}
};

/// The task list of the scene in play, whose badge depends on what is on the board.
class ITaskBadge {
public:
    virtual ~ITaskBadge() = default;

    virtual void CheckNotification() {}
};

/// The shop, whose badge is refreshed whenever the main board is shown.
class IShopBadge {
public:
    virtual ~IShopBadge() = default;

    virtual void CheckNotification() {}
};

inline IBoardCoach& BoardCoach() {
    return Port<IBoardCoach>::Get();
}
inline ITaskBadge& TaskBadge() {
    return Port<ITaskBadge>::Get();
}
inline IShopBadge& ShopBadge() {
    return Port<IShopBadge>::Get();
}

}  // namespace dwellmix
