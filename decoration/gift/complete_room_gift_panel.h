// The gift box that follows a new room: it shakes, opens, and hands that room's gift to the reward queue.
#pragma once

#include <functional>
#include <vector>

#include "foundation/records/ids.h"
#include "foundation/records/key_value.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/rig.h"

namespace dwellmix {

class CompleteRoomGiftPanel : public Component {
public:
    Ref<AnimatedPopup> animation;
    /// The box as it opens, and then what was in it.
    Ref<SceneObject> Obj1;
    Ref<SceneObject> Obj2;
    Ref<SceneObject> Effect;
    Ref<SceneObject> EffectOpen;
    Ref<Rig> SkeletonGraphic;
    /// One reward's tile, with a `DisplayItem`, and the parent of the tiles.
    Template goReward;
    Ref<SceneObject> containt;

    /// The gift of that room, whichever room is on screen.
    void OnShow(RoomId room);
    /// Pays once, and then the panel destroys itself.
    void OnRecieveGift();
    /// Only the box; at its end the panel hides.
    void OnShowAnimationOnly(std::function<void()> callback);

private:
    void OpenBox(std::function<void()> opened);
    void Burst();
    void StopListening();

    RoomId room_;
    KeyValues gift_;
    bool isClick = false;
};

}  // namespace dwellmix
