// A room as its bundle describes it in "room.json". Lengths are design pixels from the screen's centre, y up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/ids.h"
#include "platform/geometry.h"
#include "platform/result.h"

namespace dwellmix {

class IBundle;

struct SlotPlan {
    /// The furniture's id, from which the names of its pictures follow.
    std::string id;
    Rect picture;
    Rect touch;
    Vec2 button{0};
    bool hasTransactionEffect = false;
    bool hasDefaultImage = false;
};

struct RoomPlan {
    RoomId room;
    std::string background;
    /// From the back to the front.
    std::vector<SlotPlan> slots;
    std::vector<std::string> completeDefault;
    std::vector<std::string> completeOrderShowing;
};

/// The file may have been downloaded, so this fails for all that is not a sound plan of that very room.
Result<RoomPlan> ParseRoomPlan(std::string_view json, RoomId room);
/// Also fails when the bundle lacks the background.
Result<RoomPlan> LoadRoomPlan(const IBundle& bundle, RoomId room);

/// The scale at which a room is shown: a little larger on screens of about 16:10.
float RoomScaleFor(Vec2 screenSize);

}  // namespace dwellmix
