// Decodes videos in a module that is loaded with the first of them. Its libraries bring a hundred others along, which
// would slow every start of the game and swell its memory, although most runs never show a video.
#pragma once

#include "platform/video.h"

namespace dwellmix {

class ModuleVideoDecoder final : public IVideoDecoder {
public:
    /// The module lies beside the program. Without it no video opens, and the game goes on.
    Result<std::unique_ptr<IVideo>> Open(const std::string& path) override;
};

/// All that the module exports.
extern "C" [[gnu::visibility("default")]] IVideoDecoder* DwellmixVideoDecoder();

}  // namespace dwellmix
