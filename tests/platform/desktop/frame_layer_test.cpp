/*
 * Builds frames as lists of strokes, each with a print and the box it reaches, and compares one
 * frame with the next. ChangingTop gives the index at which the large changes start, and
 * FrameLayer::Next turns it into a plan: how many of the lower strokes come from a held layer, and
 * which boxes of that layer must be painted again. A FrameLayer carries its state from frame to
 * frame, so the order of the calls within a test matters.
 */
#include "platform/desktop/frame_layer.h"

#include <gmock/gmock.h>

namespace dwellmix {
namespace {

constexpr PixelBox kWindow{0, 0, 1000, 500};

Stroke At(PixelBox reach, std::uint64_t print = 1) {
    return {.print = print, .reach = reach};
}

/// A room, two pieces of furniture and a badge that pulses; then a dimmer and a panel over them.
std::vector<Stroke> Scene(std::uint64_t badge) {
    return {At(kWindow), At({0, 0, 600, 500}, 2), At({400, 0, 600, 500}, 3), At({10, 10, 40, 40}, badge)};
}

// By index, the room is 0, the furniture 1 and 2, the badge 3, the dimmer 4 and the panel 5. A
// split of 4 thus puts the scene in the layer and leaves the popup above it.
std::vector<Stroke> WithPopup(std::uint64_t badge, std::uint64_t dim, std::uint64_t panel) {
    std::vector<Stroke> strokes = Scene(badge);
    strokes.push_back(At(kWindow, dim));
    strokes.push_back(At({100, 50, 800, 400}, panel));
    return strokes;
}

TEST(ChangingTop, FindsWhereTheLargeChangesStartAboveWhatPulsesBeneath) {
    const struct {
        const char* what;
        std::vector<Stroke> last, now;
        std::size_t top;
    } cases[] = {
        {"a popup appears", Scene(10), WithPopup(11, 20, 30), 4},
        {"its dimmer darkens", WithPopup(10, 20, 30), WithPopup(11, 21, 31), 4},
        {"only its panel moves", WithPopup(10, 20, 30), WithPopup(11, 20, 31), 5},
        {"only the badge pulses", WithPopup(10, 20, 30), WithPopup(11, 20, 30), 6},
        {"the room changes", WithPopup(10, 20, 30),
         [] {
             auto strokes = WithPopup(10, 20, 30);
             strokes[0].print = 9;
             return strokes;
         }(),
         0},
    };
    // The badge reaches 40 by 40 of 1000 by 500 pixels, about 0.3 percent, so its pulse does not
    // count as a large change. With no large change the result is the number of strokes, here 6.
    for (const auto& [what, last, now, top] : cases) EXPECT_EQ(ChangingTop(now, last, kWindow), top) << what;
}

TEST(FrameLayer, HoldsTheSceneUnderAFadeRepaintsWhatPulsesAndTakesInWhatComesToRest) {
    FrameLayer layer;
    const std::vector<PixelBox> whole{kWindow};
    const auto next = [&](const std::vector<Stroke>& last, const std::vector<Stroke>& now,
                          const std::vector<PixelBox>& changed, bool kept = true) {
        return layer.Next(now, ChangingTop(now, last, kWindow), changed, kWindow, {}, [kept] { return kept; });
    };
    // The window's first frame, in which none is asked for.
    next({}, Scene(9), whole);

    LayerPlan plan = next(Scene(10), WithPopup(11, 20, 30), whole);
    EXPECT_EQ(plan.split, 4);
    EXPECT_THAT(plan.repaint, testing::ElementsAre(kWindow)) << "made whole";

    plan = next(WithPopup(11, 20, 30), WithPopup(12, 21, 31), whole);
    EXPECT_EQ(plan.split, 4);
    EXPECT_EQ(plan.extendFrom, 4);
    EXPECT_THAT(plan.repaint, testing::ElementsAre(PixelBox{10, 10, 40, 40})) << "the badge";

    // Only the panel changes now, so the split rises from 4 to 5 and stroke 4 alone is added to
    // the layer. The badge keeps its print of 12, so nothing already in the layer is painted
    // again.
    plan = next(WithPopup(12, 21, 31), WithPopup(12, 21, 32), whole);
    EXPECT_EQ(plan.split, 5) << "the dimmer has come to rest";
    EXPECT_EQ(plan.extendFrom, 4);
    EXPECT_THAT(plan.repaint, testing::IsEmpty());

    // The layer cannot hold a stroke that changes this much: stroke 2 goes from x 400 to 300,
    // which leaves only strokes 0 and 1 for it.
    auto moved = WithPopup(12, 21, 33);
    moved[2].reach.x = 300;
    plan = next(WithPopup(12, 21, 32), moved, whole);
    EXPECT_EQ(plan.split, 2) << "made again below a large change in its own strokes";
    EXPECT_THAT(plan.repaint, testing::ElementsAre(kWindow));

    const auto before = moved;
    moved[1].reach.x = 300;
    plan = next(before, moved, whole);
    EXPECT_EQ(plan.split, 0) << "too little left beneath the change to be worth a layer";

    plan = next(WithPopup(12, 21, 33), WithPopup(13, 22, 34), whole);
    EXPECT_THAT(plan.repaint, testing::ElementsAre(kWindow));
    // The last argument answers whether the painter still has the layer. With false this frame
    // goes without one, and the next has to start from an empty one.
    EXPECT_EQ(next(WithPopup(13, 22, 34), WithPopup(14, 23, 35), whole, false).split, 0) << "the painter lost it";
    plan = next(WithPopup(14, 23, 35), WithPopup(15, 24, 36), whole);
    EXPECT_EQ(plan.split, 4);
    EXPECT_THAT(plan.repaint, testing::ElementsAre(kWindow)) << "made again";
}

TEST(FrameLayer, PaintsOnlyWhatLiesOverWhatTheWindowShowsAndMakesTheLayerBeneathMeanwhile) {
    const std::vector<PixelBox> whole{kWindow};
    const auto next = [&](FrameLayer& layer, const std::vector<Stroke>& shown, const std::vector<Stroke>& now) {
        // The strokes that the window shows are passed here, where the test above passes none. A
        // plan can then build on the window's own pixels, and shownBut lists the boxes in which
        // those are out of date.
        return layer.Next(now, ChangingTop(now, shown, kWindow), whole, kWindow, shown, [] { return true; });
    };
    const PixelBox badge{10, 10, 40, 40};

    FrameLayer first;
    const LayerPlan early = next(first, Scene(10), WithPopup(11, 20, 30));
    EXPECT_THAT(early.shownBut, testing::Optional(testing::ElementsAre(badge))) << "the badge that pulsed meanwhile";
    EXPECT_TRUE(early.noLayer) << "none is asked for in the first frame";

    FrameLayer layer;
    next(layer, {}, Scene(9));
    const LayerPlan appears = next(layer, Scene(10), WithPopup(11, 20, 30));
    EXPECT_EQ(appears.split, 4);
    EXPECT_THAT(appears.shownBut, testing::Optional(testing::ElementsAre(badge)));
    EXPECT_FALSE(appears.noLayer);
    EXPECT_THAT(appears.repaint, testing::ElementsAre(kWindow));

    auto moved = WithPopup(11, 20, 30);
    moved[1].reach.x = 300;
    FrameLayer other;
    next(other, {}, Scene(9));
    EXPECT_FALSE(next(other, Scene(10), moved).shownBut) << "a large change beneath the popup";
}

}  // namespace
}  // namespace dwellmix
