// A window paints only what changed since its last frame. Frame by frame, it shows what painting each whole shows.
#include <fmt/format.h>

#include "platform/desktop/renderer.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "tests/events/event_screens.h"
#include "tests/support/counting_painter.h"

namespace dwellmix {
namespace {

constexpr int kWidth = 960, kHeight = 540;

class Drawing : public EventScreens {
protected:
    Drawing() {
        windowSize = Vec2(kWidth, kHeight);
        afterEachFrame = [this] { Compare(); };
    }

    void Compare() {
        const DrawList& list = GetStage().Draw();
        ++frames;
        painted += changes.Draw(list);
        whole.Forget();
        whole.Draw(list);
        // Which of them waits for a later frame depends on how long the others took to make.
        if (changes.LeftForLater() || whole.LeftForLater()) return;
        ++compared;
        const Bitmap shown = changes.Shown(), expected = whole.Shown();
        if (shown.rgba == expected.rgba) return;
        long pixels = 0;
        for (std::size_t i = 0; i < shown.rgba.size(); i += 4) {
            pixels += !std::equal(&shown.rgba[i], &shown.rgba[i] + 4, &expected.rgba[i]);
        }
        ADD_FAILURE() << pixels << " pixels differ in frame " << frames << " after " << lastSeen;
    }

    /// Keeps both pictures of the screen when DWELLMIX_SHOTS names a folder.
    void Look(const std::string& name) {
        Run(1);
        lastSeen = name;
        const char* folder = std::getenv("DWELLMIX_SHOTS");
        if (!folder || !*folder) return;
        for (auto [how, renderer] : {std::pair("changes", &changes), std::pair("whole", &whole)}) {
            const auto png = platform::ImageCodec().EncodePng(renderer->Shown());
            ASSERT_TRUE(WriteFile(fmt::format("{}/drawing_{}_{}.png", folder, name, how), png));
        }
    }

    Renderer changes{kWidth, kHeight};
    /// Without the layer that `changes` paints the scene under a fading popup into.
    Renderer whole{std::make_unique<CountingPainter>(kWidth, kHeight, nullptr, false)};
    long frames = 0, painted = 0, compared = 0;
    std::string lastSeen = "the start";
};

TEST_F(Drawing, ShowsEveryFrameAsPaintingItWholeDoes) {
    WriteSave(save);
    Start();
    WaitForScene(SceneName::Login);
    Look("title");
    EnterHome(*this);
    WaitForCurtains(*this);
    Look("home");
    Tap("Hud/Settings");
    Look("popup");
    Tap("SettingPanel/Close");
    GoToBoard(*this);
    Look("board");
    GoToRoom(*this);
    Tap("Right/Season");
    Tap("SeasonIntro/Play");
    Arrive(SceneName::GamePlaySeasonEvent);
    Look("season");

    afterEachFrame = nullptr;
    EXPECT_GT(compared, frames * 9 / 10);
    RecordProperty("frames", fmt::format("{} painted and {} compared of {}", painted, compared, frames));
}

}  // namespace
}  // namespace dwellmix
