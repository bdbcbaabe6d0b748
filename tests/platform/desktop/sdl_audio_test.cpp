/*
 * Drives the SDL audio backend through its interface and reads SDL_mixer's global state to see
 * what it did. Each test names a driver before opening, so no sound hardware is needed, and clips
 * lie in a temporary folder that the fixture owns.
 */
#include "platform/desktop/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tools/baker/sound.h"

namespace dwellmix {
namespace {

class Audio : public testing::Test {
protected:
    std::unique_ptr<IAudio> OpenOn(const char* driver) {
        // Override priority makes this win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return OpenSdlAudio(folder.Path());
    }
    ~Audio() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    TempFolder folder;
};

TEST_F(Audio, PlaysClipsByNameAndHoldsThemWhilePaused) {
    baker::WriteFile(folder / "hum.sox", "synth 5 sine 220\n");
    baker::WriteFile(folder / "hum.ogg", baker::PlanSound(folder / "hum.sox").make());
    const auto audio = OpenOn("dummy");
    audio->PlayEffect("unknown", 1);
    EXPECT_EQ(Mix_Playing(-1), 0);

    audio->PlayEffect("hum", 0.5F);
    audio->PlayMusic("hum", 0.5F, true);
    audio->SetPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_TRUE(Mix_PausedMusic());

    audio->SetPaused(false);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    audio->StopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    // Stopping the music must leave the effect's channel alone, and the five-second clip is still
    // sounding here.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(Audio, GoesOnWithoutADeviceAndStreamsOutliveIt) {
    for (const char* driver : {"no such driver", "dummy"}) {
        // The audio object is a temporary that dies with this statement, so the stream is used
        // without its maker.
        const auto stream = OpenOn(driver)->OpenStream();
        ASSERT_TRUE(stream) << driver;
        stream->Queue(std::vector<std::int16_t>(64));
    }
}

}  // namespace
}  // namespace dwellmix
