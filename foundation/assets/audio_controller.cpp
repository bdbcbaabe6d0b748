/*
 * Keeps the current clip and its looping in the object, while both switches live in the stored
 * preferences and are read afresh at each call.
 */
#include "foundation/assets/audio_controller.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/preferences.h"

namespace dwellmix {
namespace {

constexpr char kMusicKey[] = "music_audio";
constexpr char kSfxKey[] = "sfx_audio";
constexpr float kVolume = 0.5F;
constexpr int kHighestMergeSound = 8;

}  // namespace

bool AudioController::Music() const {
    return platform::Prefs().GetInt(kMusicKey, 1) == 1;
}

void AudioController::SetMusic(bool on) {
    platform::Prefs().SetInt(kMusicKey, on);
    // RestartMusic reads the switch back from the preferences, so the new value has to be stored
    // first.
    on ? RestartMusic() : platform::Audio().StopMusic();
}

bool AudioController::SFX() const {
    return platform::Prefs().GetInt(kSfxKey, 1) == 1;
}

void AudioController::SetSFX(bool on) {
    platform::Prefs().SetInt(kSfxKey, on);
}

void AudioController::PlaySfx(std::string_view clip) const {
    if (SFX()) platform::Audio().PlayEffect(clip, kVolume);
}

void AudioController::PlayMergeSound(int level) const {
    // Level 2 gives sfx_merge_01 and level 9 gives sfx_merge_08; higher levels repeat the latter,
    // which keeps the number to one digit.
    PlaySfx("sfx_merge_0" + std::to_string(std::min(level - 1, kHighestMergeSound)));
}

void AudioController::PlayMusic(std::string_view clip, bool isLoop) {
    if (clip == musicClip_) return;
    // Remembered even while music is off, so that switching it on starts this clip.
    musicClip_ = clip;
    loopsMusic_ = isLoop;
    RestartMusic();
}

void AudioController::RestartMusic() const {
    if (Music() && !musicClip_.empty()) platform::Audio().PlayMusic(musicClip_, kVolume, loopsMusic_);
}

}  // namespace dwellmix
