#include "platform/desktop/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

#include "platform/log.h"

namespace dwellmix {
namespace {

constexpr int kVoices = 24;
constexpr int kBufferFrames = 1024;
constexpr int kMusicFadeInMs = 400;
/// Copies of one clip that start closer together than this would only add up to one loud one.
constexpr Uint64 kRepeatGapMs = 40;

int MixerVolume(float volume) {
    return int(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

/// ALSA, where SDL has brought it in, prints many lines of its own about a missing device. One of ours says enough.
void QuietenAlsa() {
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    struct Ignore {
        static void Report(const char*, int, const char*, int, const char*, ...) {}
    };
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(&Ignore::Report);
    }
}

/// Samples on their way from a stream to the audio thread.
struct SampleQueue {
    std::mutex lock;
    std::deque<std::int16_t> samples;
};

class Stream final : public IAudioStream {
public:
    /// Without a queue the samples go nowhere.
    explicit Stream(std::shared_ptr<SampleQueue> queue) : queue_(std::move(queue)) {}

    void Queue(std::span<const std::int16_t> samples) override {
        if (!queue_) return;
        const std::scoped_lock lock(queue_->lock);
        queue_->samples.insert(queue_->samples.end(), samples.begin(), samples.end());
    }

private:
    std::shared_ptr<SampleQueue> queue_;
};

class Silence final : public IAudio {
public:
    /// Stopping SDL's audio waits a tenth of a second for its device watcher, so that is left until the game ends.
    explicit Silence(bool audioStarted) : audioStarted_(audioStarted) {}
    ~Silence() override {
        if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(std::string_view, float) override {}
    void PlayMusic(std::string_view, float, bool) override {}
    void StopMusic() override {}
    void SetPaused(bool) override {}
    std::unique_ptr<IAudioStream> OpenStream() override { return std::make_unique<Stream>(nullptr); }

private:
    bool audioStarted_;
};

/// Takes over an opened mixer.
class SdlAudio final : public IAudio {
public:
    explicit SdlAudio(std::string folder) : folder_(std::move(folder)) {
        Mix_AllocateChannels(kVoices);
        Mix_SetPostMix(
            [](void* self, Uint8* bytes, int count) {
                static_cast<SdlAudio*>(self)->AddStreams(
                    {reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)});
            },
            this);
    }

    ~SdlAudio() override {
        Mix_SetPostMix(nullptr, nullptr);
        StopMusic();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(std::string_view clip, float volume) override {
        if (paused_) return;
        const auto [entry, isNew] = effects_.try_emplace(std::string(clip));
        Effect& effect = entry->second;
        if (isNew) effect.chunk.reset(Mix_LoadWAV(FileOf(clip).c_str()));
        if (isNew && !effect.chunk) LogWarning("There is no sound {}", clip);
        if (!effect.chunk || SDL_GetTicks64() < effect.notBefore) return;

        effect.notBefore = SDL_GetTicks64() + kRepeatGapMs;
        const int free = Mix_GroupAvailable(-1);
        const int voice = free >= 0 ? free : Mix_GroupOldest(-1);
        Mix_Volume(voice, MixerVolume(volume));
        Mix_PlayChannel(voice, effect.chunk.get(), 0);
    }

    void PlayMusic(std::string_view clip, float volume, bool loop) override {
        StopMusic();
        music_.reset(Mix_LoadMUS(FileOf(clip).c_str()));
        if (!music_) return LogWarning("There is no music {}", clip);
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_FadeInMusic(music_.get(), loop ? -1 : 1, kMusicFadeInMs);
        if (paused_) Mix_PauseMusic();
    }

    void StopMusic() override {
        Mix_HaltMusic();
        music_.reset();
    }

    void SetPaused(bool paused) override {
        if (paused == paused_) return;
        if (paused) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
        const std::scoped_lock lock(streamsLock_);
        paused_ = paused;
    }

    std::unique_ptr<IAudioStream> OpenStream() override {
        const auto queue = std::make_shared<SampleQueue>();
        const std::scoped_lock lock(streamsLock_);
        std::erase_if(streams_, [](const auto& stream) { return stream.expired(); });
        streams_.push_back(queue);
        return std::make_unique<Stream>(queue);
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        Uint64 notBefore = 0;
    };

    std::string FileOf(std::string_view clip) const { return fmt::format("{}/{}.ogg", folder_, clip); }

    /// Runs on the audio thread.
    void AddStreams(std::span<std::int16_t> mix) {
        using Limits = std::numeric_limits<std::int16_t>;
        const std::scoped_lock lock(streamsLock_);
        for (const auto& stream : streams_) {
            const auto queue = stream.lock();
            if (!queue || paused_) continue;
            const std::scoped_lock queueLock(queue->lock);
            for (std::int16_t& sample : mix.first(std::min(mix.size(), queue->samples.size()))) {
                sample = std::int16_t(std::clamp<int>(sample + queue->samples.front(), Limits::min(), Limits::max()));
                queue->samples.pop_front();
            }
        }
    }

    std::string folder_;
    std::map<std::string, Effect> effects_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    /// Guards the two below against the audio thread, which only reads them.
    std::mutex streamsLock_;
    std::vector<std::weak_ptr<SampleQueue>> streams_;
    bool paused_ = false;
};

}  // namespace

std::unique_ptr<IAudio> OpenSdlAudio(std::string soundFolder) {
    QuietenAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so that streams can be added to the mix as they come.
    if (started && Mix_OpenAudioDevice(IAudioStream::kSampleRate, AUDIO_S16SYS, IAudioStream::kChannels, kBufferFrames,
                                       nullptr, 0) == 0) {
        return std::make_unique<SdlAudio>(std::move(soundFolder));
    }
    LogWarning("Playing without sound: {}", SDL_GetError());
    return std::make_unique<Silence>(started);
}

}  // namespace dwellmix
