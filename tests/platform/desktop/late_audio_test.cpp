/*
 * Calls LateAudio before its module has opened and then asks SDL_mixer, whose state is shared by
 * the whole process, what is really playing. OpenStream is where a test waits for the module, so
 * the checks come after it.
 */
#include "platform/desktop/late_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/files.h"
#include "tests/support/headless_facilities.h"
#include "tests/support/temp_folder.h"
#include "tools/baker/sound.h"

namespace dwellmix {
namespace {

class LateAudioTest : public testing::Test {
protected:
    // The dummy driver needs no sound device, and the override priority puts it above a driver
    // named in the environment. The hint holds for the whole process, so the destructor resets it.
    LateAudioTest() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        baker::WriteFile(folder / "hum.sox", "synth 5 sine 220\n");
        baker::WriteFile(folder / "hum.ogg", baker::PlanSound(folder / "hum.sox").make());
    }
    ~LateAudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    TempFolder folder;
};

TEST_F(LateAudioTest, PlaysInOrderWhatWasAskedForBeforeItOpened) {
    struct Case {
        const char* name;
        std::function<void(IAudio&)> before;
        bool playing;
    };
    const Case cases[] = {
        {"music", [](IAudio& audio) { audio.PlayMusic("hum", 0.5F, true); }, true},
        {"music, then stopped",
         [](IAudio& audio) {
             audio.PlayMusic("hum", 0.5F, true);
             audio.StopMusic();
         },
         false},
        {"music while paused",
         [](IAudio& audio) {
             audio.SetPaused(true);
             audio.PlayMusic("hum", 0.5F, true);
         },
         false},
    };
    for (const Case& test : cases) {
        LateAudio audio(DWELLMIX_AUDIO_MODULE, folder.Path());
        test.before(audio);
        audio.OpenSoon();
        // Waits for the module.
        ASSERT_TRUE(audio.OpenStream()) << test.name;
        // SDL_mixer counts paused music as playing, hence the second condition.
        EXPECT_EQ(Mix_PlayingMusic() && !Mix_PausedMusic(), test.playing) << test.name;
    }
}

TEST_F(LateAudioTest, AModuleThatDoesNotOpenLeavesTheGameSilentAndSaysWhy) {
    ASSERT_TRUE(WriteFile(folder / "text.so", "not a module"));
    // A file that is absent, one that is no library at all, and a library that is not the audio
    // module.
    for (const std::string& path : {folder / "missing.so", folder / "text.so", std::string(DWELLMIX_VIDEO_MODULE)}) {
        const RecordedLog log;
        LateAudio audio(path, folder.Path());
        audio.PlayMusic("hum", 0.5F, true);
        const auto stream = audio.OpenStream();
        ASSERT_TRUE(stream) << path;
        stream->Queue(std::vector<std::int16_t>(64));
        audio.PlayEffect("hum", 1);
        EXPECT_FALSE(Mix_PlayingMusic()) << path;
        // One entry is expected although music, a stream and an effect were all asked for, and it
        // names the file without its folder.
        EXPECT_EQ(log.Count("Playing without sound: " + path.substr(path.rfind('/') + 1) + " did not open"), 1) << path;
    }
}

}  // namespace
}  // namespace dwellmix
