// The game's scenes, and what each is built from.
#pragma once

namespace dwellmix {

class Scenes;

/// Loaded once, at launch. It holds the managers that last for the whole run.
inline constexpr char kStartUpScene[] = "StartUp";

void RegisterScenes(Scenes& scenes);

}  // namespace dwellmix
