// The small components that layouts put on their objects.
#include <gtest/gtest.h>

#include "foundation/widgets/kit.h"
#include "progression/widgets/aspect_fitters.h"
#include "progression/widgets/fortune_wheel_manager.h"
#include "progression/widgets/scroll_controllers.h"
#include "progression/widgets/tool_tip_controller.h"
#include "tests/support/headless_game.h"

namespace dwellmix {
namespace {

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

TEST_F(LayoutWidgets, AGlideStopsNearItsEntryAtTheEndOrUnderADrag) {
    ScrollView& view = AddList();
    auto& snap = view.Object().Add<ScrollSnapController>();
    game.Step();
    snap.MoveToObject("Entry4");
    game.Run(3);
    EXPECT_NEAR(view.Offset(), 4 * 500 - 250 - 200, 10);

    view.SetOffset(0);
    snap.MoveToObject("nobody");
    game.Run(3);
    EXPECT_NEAR(view.Offset(), 4 * 500 - 250 - 200, 10);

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
    for (const auto& [right, share] : {std::pair{true, 0.6F}, {true, 1}, {false, 0.4F}}) {
        right ? buttons.OnRightScroll() : buttons.OnLeftScroll();
        game.Run(0.3);
        EXPECT_NEAR(buttons.scrollRect->Share(), share, 1e-4);
    }
}

TEST_F(LayoutWidgets, SizesChangeOnlyOnScreensOfAboutTheirRatio) {
    for (const auto& [width, factor] : {std::pair{1250.0F, 0.8F}, {1190, 1}, {1778, 1}}) {
        game.GetStage().SetScreenSize({width, 1000});
        SceneObject& own = game.Scene().AddChild("Own");
        own.Add<AutoResizeObject>();
        SceneObject& listed = game.Scene().AddChild("Listed");
        auto& sizes = listed.Add<AutoSizeObjects>();
        sizes.ListObjects = {nullptr, listed};
        sizes.SizeAlongRaito = {{"2.3", "3"}, {"1.3", "0.8"}, {"1.3", "5"}};
        game.Step();
        EXPECT_EQ(own.scale.x, factor) << width;
        EXPECT_EQ(listed.scale.x, factor) << width;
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
    game.dice.Load({30});
    wheel.TurnWheel();
    game.Run(5);
    EXPECT_EQ(results, std::vector{1});
    EXPECT_FLOAT_EQ(wheel.Circle->rotation, 1800 + 180);
}

}  // namespace
}  // namespace dwellmix
