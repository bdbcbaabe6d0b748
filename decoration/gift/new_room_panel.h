// The popup that presents a room that has just been opened. Closing it opens the room's gift.
#pragma once

#include <string>

#include "foundation/records/ids.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

class NewRoomPanel : public Component {
public:
    Ref<AnimatedPopup> anim;
    Ref<SceneObject> Effect;
    Ref<Text> txtRoomName;
    Ref<Text> txtDes;
    Ref<Image> Icon;

    void SetUpData(const std::string& RoomID);
    void OnHide();

private:
    RoomId room_;
};

}  // namespace dwellmix
