/*
 * Names pictures by ID and number, and finds them in the room's own bundle or the one for room
 * pictures.
 */
#include "decoration/room_pictures.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/assets/haulcraft.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/records/deco_state.h"

namespace dwellmix {
namespace {

/// The extra style borrows the last one's pictures.
int PictureNumber(int status) {
    // Style 0 has picture 1, and statuses from kStyleCount - 1 up share picture kStyleCount. Low
    // ones stop at the number for furniture not yet placed.
    return std::clamp(status, kFurnitureNotPlaced, kStyleCount - 1) + 1;
}

}  // namespace

Sprite FurniturePicture(const IBundle& room, std::string_view furnitureID, int status) {
    return room.FindSprite(fmt::format("{}_{}", furnitureID, PictureNumber(status)));
}

Sprite StyleIcon(const IBundle& room, std::string_view furnitureID, int style) {
    const std::string name = fmt::format("{}_{}_ICON", furnitureID, PictureNumber(style));
    const Sprite icon = room.FindSprite(name);
    // An icon in the room's own bundle wins over the helper's one of the same name.
    return icon ? icon : ResourceHelper::GetHotFixSprite(name);
}

Sprite PlacePicture(std::string_view roomOrHouseID, bool furnished) {
    const auto bundle = Haulcraft::Instance().GetBundle(BundleName::RoomPictures);
    return bundle ? bundle->FindSprite(fmt::format("{}_AVA{}", roomOrHouseID, furnished ? "" : "_OFF")) : nullptr;
}

}  // namespace dwellmix
