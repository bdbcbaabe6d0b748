// The interface art that is packaged with the game: everything under data/art/ui/.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/picture.h"

namespace dwellmix {

class IBundle;
struct RigData;

namespace kit {

/// Null, with an error in the log, when there is no such picture.
Sprite Art(std::string_view name);
std::shared_ptr<const RigData> RigArt(std::string_view name);

/// Pictures of the art and their pixels, decoded before the stage existed.
using DecodedArt = std::vector<std::pair<Sprite, Bitmap>>;
/// Takes the art that the program opened while its window was opening, so that the first screen is drawn without
/// waiting for its pictures. Those stay known for the run, and drop their early pixels once drawn.
void AdoptArt(std::shared_ptr<IBundle> bundle, DecodedArt decoded);

}  // namespace kit
}  // namespace dwellmix
