// The game's name and version.
#pragma once

namespace dwellmix {

inline constexpr char kGameTitle[] = "Dwellmix";

/// As the build's `project` line gives it.
const char* GameVersion();

}  // namespace dwellmix
