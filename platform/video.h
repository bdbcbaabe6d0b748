// Decodes a video file into pictures and sound.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/result.h"

namespace dwellmix {

/// What a video has to add to what it gave before.
struct VideoSlice {
    /// Empty while the last picture still holds.
    Bitmap picture;
    /// In the form of `IAudioStream`. It runs a little ahead of the picture, so that the stream never runs dry.
    std::vector<std::int16_t> sound;
};

class IVideo {
public:
    virtual ~IVideo() = default;

    /// Plays on to that many seconds from the start. Past the end, or past damage, there is nothing more.
    virtual VideoSlice AdvanceTo(double seconds) = 0;
};

class IVideoDecoder {
public:
    virtual ~IVideoDecoder() = default;

    /// Reads that one file and nothing that it may refer to.
    virtual Result<std::unique_ptr<IVideo>> Open(const std::string& path) = 0;
};

namespace platform {
IVideoDecoder& VideoDecoder();
}

}  // namespace dwellmix
