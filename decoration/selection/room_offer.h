// What a tap on a room's tile does.
#pragma once

#include "foundation/records/deco_catalogue.h"

namespace dwellmix {

enum class RoomOffer { Nothing, Download, Enter };

/// Any room can be downloaded, but only a task opens one for the first time.
inline RoomOffer OfferFor(const DecoRoomData& room, bool wasOpened, bool isStored) {
    const bool isBuiltIn = RoomId::Parse(room.RoomID) == kBuiltInRoom;
    if (room.NeedsDownload() && !isStored && !isBuiltIn) return RoomOffer::Download;
    return wasOpened ? RoomOffer::Enter : RoomOffer::Nothing;
}

}  // namespace dwellmix
