// The interface art that is packaged with the game: everything under data/art/ui/.
#pragma once

#include <memory>
#include <string_view>

#include "platform/picture.h"

namespace dwellmix {

class IBundle;
struct RigData;

namespace kit {

/// Null, with an error in the log, when there is no such picture.
Sprite Art(std::string_view name);
std::shared_ptr<const RigData> RigArt(std::string_view name);

/// Takes the art that the program opened while its window was opening, so that the first screen does not wait for it.
void AdoptArt(std::shared_ptr<IBundle> bundle);

}  // namespace kit
}  // namespace dwellmix
