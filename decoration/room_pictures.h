// Where the pictures of furniture, rooms and houses are found, and by which names. Each is null when there is none.
#pragma once

#include <string_view>

#include "platform/picture.h"

namespace dwellmix {

class IBundle;

/// Every piece of furniture comes in this many styles.
inline constexpr int kStyleCount = 3;

/// What the furniture shows with this saved status; before it is placed, its default picture.
Sprite FurniturePicture(const IBundle& room, std::string_view furnitureID, int status);
/// `style` counts from 0.
Sprite StyleIcon(const IBundle& room, std::string_view furnitureID, int style);
/// A room, furnished or bare, or a house from outside.
Sprite PlacePicture(std::string_view roomOrHouseID, bool furnished = true);

}  // namespace dwellmix
