// Encodes pictures and a sound into an MP4 file.
#pragma once

#include <cstdint>
#include <memory>

#include "tools/baker/io.h"
#include "tools/baker/mastering.h"

namespace dwellmix::baker {

class VideoWriter {
public:
    static constexpr int kFramesPerSecond = 25;

    /// The sound is cut, or filled with silence, to the length of the pictures.
    VideoWriter(const Path& file, int width, int height, Samples sound);
    ~VideoWriter();

    /// Three bytes a pixel, R, G and B, in rows that are `stride` bytes apart.
    void AddFrame(const std::uint8_t* pixels, int stride);
    void Finish();

private:
    class Encoder;
    std::unique_ptr<Encoder> encoder_;
};

}  // namespace dwellmix::baker
