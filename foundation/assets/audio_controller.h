// Plays the music and the sound effects, by clip name, under the player's two stored switches.
#pragma once

#include <string>
#include <string_view>

#include "foundation/toolkit/manager.h"

namespace dwellmix {

class AudioController : public Manager<AudioController> {
public:
    bool Music() const;
    /// Stops the music at once, or starts the current clip from its beginning.
    void SetMusic(bool on);
    bool SFX() const;
    void SetSFX(bool on);

    /// Over whatever is playing. A name that no clip has plays nothing.
    void PlaySfx(std::string_view clip) const;
    void PlaySoundGamePlay(std::string_view soundName) const { PlaySfx(soundName); }
    /// The sound of a merge that makes an item of this level.
    void PlayMergeSound(int level) const;
    /// The clip that is already the music plays on.
    void PlayMusic(std::string_view clip, bool isLoop);

    void OnStart() override { PlayMusic("music_home", true); }

private:
    void RestartMusic() const;

    std::string musicClip_;
    bool loopsMusic_ = true;
};

}  // namespace dwellmix
