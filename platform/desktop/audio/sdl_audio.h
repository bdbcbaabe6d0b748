// Sound through SDL_mixer.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"

namespace dwellmix {

/// Plays the OGG files of `soundFolder`. Without a sound device it says so in the log and stays silent.
std::unique_ptr<IAudio> OpenSdlAudio(std::string soundFolder);

}  // namespace dwellmix
