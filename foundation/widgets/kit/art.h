// The interface art that is packaged with the game: everything under data/art/ui/.
#pragma once

#include <memory>
#include <string_view>

#include "platform/picture.h"

namespace dwellmix {

struct RigData;

namespace kit {

/// Null, with an error in the log, when there is no such picture.
Sprite Art(std::string_view name);
std::shared_ptr<const RigData> RigArt(std::string_view name);

}  // namespace kit
}  // namespace dwellmix
