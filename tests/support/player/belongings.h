// All that a player owns and has achieved, written out without the save's own code, for comparing two moments.
#pragma once

#include <string>
#include <vector>

#include "foundation/records/game_data.h"

namespace dwellmix {

/// One line a thing. Energy, which grows by itself, is not among them.
std::vector<std::string> Belongings(const GameData& save);

}  // namespace dwellmix
