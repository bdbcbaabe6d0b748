// Sound output: the packaged clips by name, and a stream of samples for a video's sound.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace dwellmix {

/// Plays samples in the order they are queued, over the music and effects, and falls silent when destroyed.
class IAudioStream {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    virtual ~IAudioStream() = default;

    /// Left and right samples in turn.
    virtual void Queue(std::span<const std::int16_t> samples) = 0;
};

/// Volumes run from 0 to 1. A name that no clip has plays nothing.
class IAudio {
public:
    virtual ~IAudio() = default;

    /// Plays once, over whatever is already playing.
    virtual void PlayEffect(std::string_view clip, float volume) = 0;
    /// Starts from the beginning, in place of the current music.
    virtual void PlayMusic(std::string_view clip, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    /// Holds all sound where it is, as while the game is minimised.
    virtual void SetPaused(bool paused) = 0;
    /// Never null. The stream may outlive this object.
    virtual std::unique_ptr<IAudioStream> OpenStream() = 0;
};

namespace platform {
IAudio& Audio();
}

}  // namespace dwellmix
