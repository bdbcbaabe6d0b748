/*
 * Accepts calls for sound before the module is loaded and replays them in order afterwards. They
 * pass through `Do`, which calls `audio_` if it is there and otherwise queues them in `waiting_`.
 * `opening_` marks that the opening has begun, on a thread from `OpenSoon` or on the caller's from
 * `OpenStream`, so it happens once.
 */
#include "platform/desktop/late_audio.h"

#include <SDL.h>

#include "platform/desktop/program_module.h"

namespace dwellmix {
namespace {

// Used when the module fails to open, so `audio_` is never null after `Open`.
class Silence final : public IAudio {
public:
    void PlayEffect(std::string_view, float) override {}
    void PlayMusic(std::string_view, float, bool) override {}
    void StopMusic() override {}
    void SetPaused(bool) override {}
    std::unique_ptr<IAudioStream> OpenStream() override {
        struct Nowhere final : IAudioStream {
            void Queue(std::span<const std::int16_t>) override {}
        };
        return std::make_unique<Nowhere>();
    }
};

std::unique_ptr<IAudio> OpenAudio(const std::string& modulePath, const std::string& soundFolder) {
    const auto entry = OpenModuleAt(modulePath, "DwellmixAudio");
    if (!entry) {
        LogWarning("Playing without sound: {}", entry.Error());
        return std::make_unique<Silence>();
    }
    return std::unique_ptr<IAudio>(reinterpret_cast<decltype(&DwellmixAudio)>(*entry)(soundFolder.c_str(), &WriteLog));
}

}  // namespace

LateAudio::LateAudio(std::string modulePath, std::string soundFolder)
    : modulePath_(std::move(modulePath)), soundFolder_(std::move(soundFolder)) {}

LateAudio::~LateAudio() {
    // The opening thread uses this object's members.
    if (opening_.valid()) opening_.wait();
}

void LateAudio::OpenSoon() {
    if (!opening_.valid()) {
        opening_ = std::async(std::launch::async, [this] {
            Open();
            // SDL keeps an error text for each thread, which one that it did not start has to free.
            SDL_TLSCleanup();
        });
    }
}

void LateAudio::Open() {
    // Loaded before the lock is taken, so that the game's calls do not wait for it.
    std::unique_ptr<IAudio> audio = OpenAudio(modulePath_, soundFolder_);
    const std::scoped_lock lock(lock_);
    // Replayed under the lock and before `audio_` is set, so no newer call can overtake a queued
    // one.
    for (const Call& call : waiting_) call(*audio);
    waiting_.clear();
    audio_ = std::move(audio);
}

void LateAudio::Do(Call call) {
    const std::scoped_lock lock(lock_);
    audio_ ? call(*audio_) : waiting_.push_back(std::move(call));
}

void LateAudio::PlayEffect(std::string_view clip, float volume) {
    // The name is copied, as the call may run long after the caller's view has ended.
    Do([clip = std::string(clip), volume](IAudio& audio) { audio.PlayEffect(clip, volume); });
}

void LateAudio::PlayMusic(std::string_view clip, float volume, bool loop) {
    Do([clip = std::string(clip), volume, loop](IAudio& audio) { audio.PlayMusic(clip, volume, loop); });
}

void LateAudio::StopMusic() {
    Do([](IAudio& audio) { audio.StopMusic(); });
}

void LateAudio::SetPaused(bool paused) {
    Do([paused](IAudio& audio) { audio.SetPaused(paused); });
}

std::unique_ptr<IAudioStream> LateAudio::OpenStream() {
    // A deferred task runs inside the `wait` below, on this thread.
    if (!opening_.valid()) opening_ = std::async(std::launch::deferred, [this] { Open(); });
    opening_.wait();
    return audio_->OpenStream();
}

}  // namespace dwellmix
