/*
 * Checks the headless game itself: taps, labels, language, requests and screenshots. A test starts
 * an empty scene, adds its own objects and lets time pass only through Step and Run, so it can
 * look at the state at a chosen moment. Packaged texts and the device's locale are set before a
 * Reboot, which makes the game start with them.
 */
#include "tests/support/headless_game.h"

#include <gmock/gmock.h>

#include "platform/scene/wait_for_request.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct TapCounter : Component, IClickHandler {
    int taps = 0;
    void OnPointerClick(const PointerEvent&) override { ++taps; }
};

struct Fetcher : Component {
    int status = 0;
    // The address is taken by value because the routine outlives the call that started it. The
    // request lives in the routine too, so it goes when the routine is dropped, and status changes
    // only after an answer.
    Routine Fetch(std::string url) {
        const WebRequest request = platform::Http().Send(HttpRequest::Download(url, platform::Files().DataPath("got")));
        const WaitUntil answered = WaitForRequest(request);
        co_await answered;
        status = request.Response().status;
    }
};

SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.place.size = size;
    return box;
}

TEST(HeadlessGameTest, TapsOnlyWhatAPlayerCouldReach) {
    HeadlessGame game;
    game.StartEmpty();
    SceneObject& panel = AddBox(game.Scene(), "Panel", {400, 400});
    const auto& counter = AddBox(panel, "Buy", {100, 100}).Add<TapCounter>();
    game.Step();
    game.Tap("Panel/Buy");

    // The cover is added after the panel and lies over the button. Tap has to throw and name what
    // is in the way, so that a test cannot miss its button unnoticed.
    SceneObject& cover = AddBox(game.Scene(), "Cover", {200, 200});
    cover.SetTakesPointer(true);
    EXPECT_THAT([&] { game.Tap("Buy"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cover")));
    cover.Destroy();
    panel.SetActive(false);
    EXPECT_THAT([&] { game.Tap("Buy"); }, ThrowsMessage<std::runtime_error>(HasSubstr("hidden")));
    EXPECT_EQ(counter.taps, 1);
}

TEST(HeadlessGameTest, OpenLabelsFollowTheLanguageWhichOutlastsTheRun) {
    HeadlessGame game;
    game.SetPackaged("texts/English.json", R"({"level": "Level {0} of {1}", "yes": "Yes"})");
    game.SetPackaged("texts/French.json", R"({"level": "{1} : niveau {0} {x} {2}"})");
    game.Reboot();
    game.StartEmpty();
    // The second argument looks like a placeholder itself, and must come out as it is instead of
    // being filled in again. Placeholders without an argument, as {x} and {2} in the French text,
    // stay too.
    AddBox(game.Scene(), "Label", {600, 100}).Add<Text>().SetKey("level", 3, "{0}");
    EXPECT_EQ(game.TextOf("Label"), "Level 3 of {0}");

    platform::Localisation().SetLanguage("French");
    platform::Localisation().SetLanguage("Klingon");
    game.Step();
    EXPECT_EQ(game.TextOf("Label"), "{0} : niveau 3 {x} {2}");
    // French has no "yes", so the English text serves. A key that no language has gives the
    // caller's fallback, or else the key itself.
    EXPECT_EQ(Translate("yes"), "Yes");
    EXPECT_EQ(TranslateOr("no", "Non"), "Non");
    EXPECT_EQ(Translate("no"), "no");
    EXPECT_EQ(game.log.errors.size(), 2U);

    game.Kill();
    EXPECT_EQ(platform::Localisation().CurrentLanguage().name, "French");
}

TEST(HeadlessGameTest, TheFirstLanguageIsTheSystems) {
    HeadlessPlatform platform;
    // Only the language part of the locale counts, and one without texts gets English. What was
    // picked for one locale must not stick at the next reboot.
    for (const auto& [locale, language] :
         {std::pair{"de_AT.UTF-8", "Deutsche"}, {"zh_CN", "Chinese"}, {"sv", "English"}}) {
        platform.device.locale = locale;
        platform.Reboot();
        EXPECT_EQ(platform::Localisation().CurrentLanguage().name, language);
    }
}

TEST(HeadlessGameTest, ARequestEndsWithTheObjectThatWaitsForIt) {
    HeadlessGame game;
    game.StartEmpty();
    game.network.latency = 1;
    auto& fetcher = game.Scene().AddChild("Fetcher").Add<Fetcher>();
    game.Step();
    fetcher.StartRoutine(fetcher.Fetch("http://any/"));
    // With a latency of one second, nothing has come after 0.9 seconds, and the answer is there
    // after 1.1.
    game.Run(0.9);
    EXPECT_EQ(fetcher.status, 0);
    game.Run(0.2);
    EXPECT_EQ(fetcher.status, 200);

    // The first fetch left this file, so it must go before its absence can show that the second
    // fetch was ended.
    RemoveFile(platform::Files().DataPath("got"));
    fetcher.StartRoutine(fetcher.Fetch("http://any/"));
    fetcher.Object().Destroy();
    game.Run(2);
    EXPECT_FALSE(FileExists(platform::Files().DataPath("got")));
}

TEST(HeadlessGameTest, AScreenshotHasTheWindowsSize) {
    HeadlessGame game;
    game.StartEmpty();
    game.SetWindowSize(400, 300);
    // The stage keeps its height of 1440 units whatever the window's size, while a screenshot has
    // the window's pixels.
    EXPECT_EQ(game.GetStage().ScreenSize().y, 1440);
    EXPECT_EQ(game.Screenshot("empty").height, 300);
}

}  // namespace
}  // namespace dwellmix
