// Sound from a module that is opened once the first frame is shown: SDL_mixer and the libraries that it brings would
// take longer to load than the rest of the start.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"

namespace dwellmix {

class LateAudio final : public IAudio {
public:
    /// The module at `modulePath`, for the clips of `soundFolder`. One that does not open leaves the game silent,
    /// with one line in the log.
    LateAudio(std::string modulePath, std::string soundFolder);
    ~LateAudio() override;

    /// Opens the module on a thread of its own, unless it is open or opening. What was asked for until then is played
    /// in order once it is open, so the music of the first screen starts a moment late.
    void OpenSoon();

    void PlayEffect(std::string_view clip, float volume) override;
    void PlayMusic(std::string_view clip, float volume, bool loop) override;
    void StopMusic() override;
    void SetPaused(bool paused) override;
    /// Opens the module here, unless it is open or opening, and waits for it.
    std::unique_ptr<IAudioStream> OpenStream() override;

private:
    using Call = std::function<void(IAudio&)>;

    void Open();
    /// Now, or once the module is open.
    void Do(Call call);

    const std::string modulePath_, soundFolder_;
    /// Used only on the game's thread.
    std::future<void> opening_;
    /// Guards the two below against the opening thread.
    std::mutex lock_;
    std::unique_ptr<IAudio> audio_;
    std::vector<Call> waiting_;
};

/// What the module is handed to log with.
using AudioModuleLog = void (*)(LogLevel, std::string_view);

/// All that the module exports: the sound of the OGG files of `soundFolder`, never null.
extern "C" [[gnu::visibility("default")]] IAudio* DwellmixAudio(const char* soundFolder, AudioModuleLog log);

}  // namespace dwellmix
