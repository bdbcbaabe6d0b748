// The small components that layouts put on their objects.
#include <gtest/gtest.h>

#include "foundation/widgets/kit.h"
#include "progression/widgets/aspect_fitters.h"
#include "progression/widgets/fortune_wheel_manager.h"
#include "progression/widgets/scroll_controllers.h"
#include "progression/widgets/slider_controller.h"
#include "progression/widgets/tool_tip_controller.h"
#include "tests/support/headless_game.h"

namespace dwellmix {
namespace {

// Each test starts an empty game and builds the one component it needs by hand. Components get
// their turn in `game.Step()`, so layout and fitting results can be read only after a step.
class LayoutWidgets : public testing::Test {
protected:
    void SetUp() override { game.StartEmpty(); }

    /// Ten entries, 500 apart, in a view of 1000.
    ScrollView& AddList() {
        ScrollView& view = kit::ScrollRow(game.Scene(), "List", {.size = {1000, 200}}, 0);
        for (int i = 0; i < 10; ++i) view.Content().AddChild("Entry" + std::to_string(i), {.size = {500, 100}});
        return view;
    }

    HeadlessGame game;
};

// Covers the ways a glide ends: at its entry, at the end of the list, or cut off by the player's
// finger.
TEST_F(LayoutWidgets, AGlideStopsNearItsEntryAtTheEndOrUnderADrag) {
    ScrollView& view = AddList();
    auto& snap = view.Object().Add<ScrollSnapController>();
    game.Step();
    snap.MoveToObject("Entry4");
    game.Run(3);
    // That is 2000 - 250 - 200 = 1550, with 10 of slack because the glide may stop a little short.
    EXPECT_NEAR(view.Offset(), 4 * 500 - 250 - 200, 10);

    view.SetOffset(0);
    // An unknown name keeps the previous target, so the list returns from 0 to Entry4's place at
    // 1550.
    snap.MoveToObject("nobody");
    game.Run(3);
    EXPECT_NEAR(view.Offset(), 4 * 500 - 250 - 200, 10);

    // By the same sum Entry9 would need 4500 - 450 = 4050, but ten entries of 500 in a view of
    // 1000 scroll no further than 4000. The glide has to end although it cannot reach its target.
    snap.MoveToObject("Entry9");
    game.Run(3);
    EXPECT_FALSE(snap.IsGliding());

    snap.MoveToObject("Entry0");
    game.Drag("List", Vec2{-300, 0});
    EXPECT_FALSE(snap.IsGliding());
}

TEST_F(LayoutWidgets, ScrollButtonsMoveByTheirShareAndStopAtTheEnds) {
    auto& buttons = game.Scene().Add<ScrollBtnController>();
    buttons.scrollRect = AddList();
    buttons.scrollDistance = 0.6F;
    game.Step();
    // Two steps of 0.6 to the right would make 1.2, which stops at 1; one step back from there
    // gives 0.4.
    for (const auto& [right, share] : {std::pair{true, 0.6F}, {true, 1}, {false, 0.4F}}) {
        right ? buttons.OnRightScroll() : buttons.OnLeftScroll();
        game.Run(0.3);
        EXPECT_NEAR(buttons.scrollRect->Share(), share, 1e-4);
    }
}

TEST_F(LayoutWidgets, SizesChangeOnlyOnScreensOfAboutTheirRatio) {
    // Over a height of 1000 these are ratios of 1.25, 1.2, 1.4, 1.19 and 1.778. Just the first is
    // near enough to 1.3; being off by 0.1 is already too far.
    for (const auto& [width, factor] : {std::pair{1250.0F, 0.8F}, {1200, 1}, {1400, 1}, {1190, 1}, {1778, 1}}) {
        game.GetStage().SetScreenSize({width, 1000});
        SceneObject& own = game.Scene().AddChild("Own");
        own.Add<AutoResizeObject>();
        SceneObject& listed = game.Scene().AddChild("Listed");
        auto& sizes = listed.Add<AutoSizeObjects>();
        // The null entry must be skipped without harm to the one after it.
        sizes.ListObjects = {nullptr, listed};
        // Two rows share the ratio 1.3, and the first one wins: 0.8, not 5.
        sizes.SizeAlongRaito = {{"2.3", "3"}, {"1.3", "0.8"}, {"1.3", "5"}};
        game.Step();
        EXPECT_EQ(own.scale.x, factor) << width;
        EXPECT_EQ(listed.scale.x, factor) << width;
    }
}

TEST_F(LayoutWidgets, ACanvasMatchesTheWidthOfASquarishScreenAndTheHeightOfAWideOne) {
    // The reference size is 1920 by 1080. 960x720 is squarish and gives 960 / 1920 = 0.5, while
    // 4560x2160 is wide and gives 2160 / 1080 = 2.
    for (const auto& [size, scale] : {std::pair{Vec2{960, 720}, 0.5F},
                                      {{4560, 2160}, 2},
                                      {{1680, 720}, 720.0F / 1080},
                                      {{900, 900}, 900.0F / 1920}}) {
        game.GetStage().SetScreenSize(size);
        const auto& canvas = game.Scene().AddChild("Canvas").Add<CanvasDynamicAdjust>();
        game.Step();
        EXPECT_NEAR(canvas.Object().scale.x, scale, 1e-4);
    }
}

TEST_F(LayoutWidgets, ASwitchChangesItsLookAtAHalf) {
    auto& look = kit::ProgressBar(game.Scene(), "Switch", {.size = {200, 50}}).slider.Object().Add<SliderController>();
    look.statusTexts = {game.Scene().AddChild("Off"), game.Scene().AddChild("On")};
    // The half itself counts as on, and going back to 0 shows that the switch works both ways.
    for (const auto& [value, on] : {std::pair{0.49F, false}, {0.5F, true}, {0, false}}) {
        look.SetSlideValue(value);
        EXPECT_EQ(game.IsShown("On"), on) << value;
        EXPECT_NE(game.IsShown("Off"), on) << value;
    }
}

TEST_F(LayoutWidgets, AToolTipOutlivesThePressThatOpenedItButNotTheNext) {
    SceneObject& cell = game.Scene().AddChild("Cell", {.size = {100, 100}});
    auto& tip = cell.Add<ToolTipController>();
    tip.descriptionText = cell.AddChild("Tip").Add<Text>();
    tip.tipPanel = tip.descriptionText->Object();
    cell.Add<Button>().OnClick(tip, [&tip] { tip.InitWithMessage("A chest"); });
    game.Step();
    game.GetStage().PointerDown({});
    game.GetStage().PointerUp({});
    // Two more steps give the tip the chance to close on the press that opened it, which it must
    // not do.
    game.Step(2);
    EXPECT_TRUE(game.ShowsText("A chest"));
    game.TapAt({500, 0});
    EXPECT_FALSE(game.ShowsText("A chest"));
}

TEST_F(LayoutWidgets, TheWheelStopsOnTheDrawnSectorAndSaysSoOnce) {
    auto& wheel = game.Scene().Add<FortuneWheelManager>();
    wheel.Circle = game.Scene().AddChild("Circle");
    wheel.RewardChance = {10, 30, 60, 100};
    std::vector<int> results;
    wheel.Complete.Connect(wheel, [&results](int result) { results.push_back(result); });
    // The chances are running totals, so a draw of 30 sits right on the second bound and still
    // belongs to sector 1.
    game.dice.Load({30});
    wheel.TurnWheel();
    game.Run(5);
    EXPECT_EQ(results, std::vector{1});
    // Five full turns make 1800, and the further 180 is where sector 1 stops.
    EXPECT_FLOAT_EQ(wheel.Circle->rotation, 1800 + 180);
}

}  // namespace
}  // namespace dwellmix
