// Where the guide stands beside what she points at.
#include <vector>

#include <gtest/gtest.h>

#include "progression/tutorial/speech_placement.h"

namespace dwellmix {
namespace {

const Rect kScreen = Rect::Around({0, 0}, {1848, 1008});
constexpr float kMust = 1000;

struct Subject {
    const char* where;
    Vec2 centre;
    Vec2 size;
};

Rect WholeBox(const SpeechPlace& place) {
    return Rect::Around(place.centre, SpeechShapes()[place.shape].size);
}

Rect Part(const Rect& part, const SpeechPlace& place) {
    return {part.min + place.centre, part.max + place.centre};
}

/// Of the guide and her bubble.
bool Covers(const SpeechPlace& place, const Rect& box) {
    const SpeechShape& shape = SpeechShapes()[place.shape];
    return Part(shape.guide, place).Overlaps(box) || Part(shape.bubble, place).Overlaps(box);
}

class SpeechPlacement : public testing::TestWithParam<Subject> {};

TEST_P(SpeechPlacement, StaysOnTheScreenAndClearOfWhatItIsAbout) {
    const Rect target = Rect::Around(GetParam().centre, GetParam().size);
    const Keepout keepouts[] = {{target, kMust, true}};
    const Rect speech = WholeBox(PlaceSpeech(target, keepouts, kScreen));
    EXPECT_EQ(speech.Intersection(kScreen), speech);
    EXPECT_FALSE(speech.Overlaps(target));
}

INSTANTIATE_TEST_SUITE_P(
    Everywhere, SpeechPlacement,
    testing::Values(Subject{"Middle", {0, 0}, {320, 320}}, Subject{"LeftEdge", {-760, 0}, {320, 320}},
                    Subject{"RightEdge", {760, 0}, {320, 320}}, Subject{"Top", {0, 340}, {320, 320}},
                    Subject{"Bottom", {0, -340}, {320, 320}}, Subject{"TopLeft", {-760, 340}, {320, 320}},
                    Subject{"BottomRight", {760, -340}, {320, 320}}, Subject{"WideRow", {0, 200}, {1400, 300}},
                    Subject{"TallColumn", {-700, 0}, {300, 1000}}),
    [](const auto& info) { return std::string(info.param.where); });

TEST(SpeechPlacementWithoutRoom, CoversAsLittleAsItCan) {
    const Rect target = Rect::Around({0, 0}, {1400, 800});
    const Keepout keepouts[] = {{target, kMust, true}};
    const Rect speech = WholeBox(PlaceSpeech(target, keepouts, kScreen));
    EXPECT_EQ(speech.Intersection(kScreen), speech);
    const Vec2 covered = speech.Intersection(target).Size();
    // The guide above her bubble, pushed against the left or the right edge, overlaps the target by 376 of its 600
    // pixels; above or below, by 436 of its 540.
    EXPECT_LE(covered.x * covered.y, 376.0F * 540);
}

TEST(SpeechPlacementWithRoom, TakesTheUsualShapeOnTheSideTowardsTheMiddle) {
    const Rect target = Rect::Around({-400, 0}, {200, 200});
    const Keepout keepouts[] = {{target, kMust, true}};
    const SpeechPlace place = PlaceSpeech(target, keepouts, kScreen);
    EXPECT_EQ(place.shape, 0U);
    EXPECT_GT(WholeBox(place).min.x, target.max.x - 1);
}

TEST(SpeechPlacementBesideButtons, MovesOffAButtonBesideWhatSheTalksAbout) {
    // Play in the bottom right corner, and a smaller button to its left.
    const Rect play = Rect::Around({760, -420}, {380, 200});
    const Rect button = Rect::Around({360, -430}, {150, 150});
    const Keepout keepouts[] = {{play, kMust, true}, {button, 1}};
    const SpeechPlace place = PlaceSpeech(play, keepouts, kScreen);
    EXPECT_FALSE(WholeBox(place).Overlaps(play));
    EXPECT_FALSE(Covers(place, button));
}

TEST(SpeechPlacementBesideButtons, StepsPastASmallButtonWhereEveryPlaceBesideWhatSheTalksAboutWouldCoverIt) {
    // Play with the room that the hand needs, in the bottom right corner of a 4:3 window; the button beside it, and
    // a round one in the room above that.
    const Rect screen = Rect::Around({0, 0}, {1848, 1368});
    const Rect play = Rect::Around({742, -604}, {608, 424});
    const Rect beside = Rect::Around({456, -618}, {156, 156});
    const Rect round = Rect::Around({330, -234}, {144, 144});
    const Keepout keepouts[] = {{play, kMust, true}, {beside, 1}, {round, 1}};
    const SpeechPlace place = PlaceSpeech(play, keepouts, screen);
    EXPECT_FALSE(WholeBox(place).Overlaps(play));
    EXPECT_FALSE(Covers(place, beside));
    EXPECT_FALSE(Covers(place, round));
}

TEST(SpeechPlacementBesideARow, StandsBesideTheBubbleWhereSheWouldCoverTheRowAboveIt) {
    // A task row across a popup, whose Finish button is lit, with room for a low shape only below it.
    const Rect finish = Rect::Around({450, 250}, {300, 180});
    const Rect row = Rect::Around({0, 250}, {1300, 230});
    const Keepout keepouts[] = {{finish, kMust, true}, {row, kMust}};
    const SpeechPlace place = PlaceSpeech(finish, keepouts, kScreen);
    EXPECT_FALSE(Covers(place, row));
    EXPECT_TRUE(SpeechShapes()[place.shape].isSideBySide);
}

TEST(SpeechPlacementOverAPass, StandsAboveItsGiftsWhereNothingBesideTheOneSheTalksAboutIsFree) {
    // The first gift of the lower track lit, with the room for the hand; the gifts of both tracks in a row beside it,
    // and above them the pass's bar and level, which leave room for her beside her bubble only at the screen's top.
    const Rect lit = Rect::Around({-496, -275}, {380, 416});
    std::vector<Keepout> keepouts{
        {lit, kMust, true}, {Rect{{-809, 223}, {-311, 299}}, kMust}, {Rect{{-369, 203}, {-253, 319}}, kMust}};
    for (int level = 0; level < 6; ++level) {
        for (const float track : {-275.0F, 57.0F}) {
            keepouts.push_back({Rect::Around({-496 + 196.0F * float(level), track}, {180, 216}), kMust});
        }
    }
    const SpeechPlace place = PlaceSpeech(lit, keepouts, kScreen);
    EXPECT_FALSE(WholeBox(place).Overlaps(lit));
    for (const Keepout& keepout : keepouts) EXPECT_FALSE(Covers(place, keepout.box));
}

TEST(SpeechPlacementOverCards, SpeaksLevelWithHerHeadWhereTwoCardsLeaveOnlyALowBandAboveThem) {
    // The first of two cards that fill a panel lit, with the room for the hand: beside them she has room, but not her
    // bubble; above them the bubble has room, but not she.
    const Rect lit{{-726, -515}, {98, 337}};
    const Keepout keepouts[] = {
        {lit, kMust, true}, {Rect{{-626, -415}, {-2, 237}}, kMust}, {Rect{{2, -415}, {626, 237}}, kMust}};
    const SpeechPlace place = PlaceSpeech(lit, keepouts, kScreen);
    EXPECT_FALSE(WholeBox(place).Overlaps(lit));
    for (const Keepout& keepout : keepouts) EXPECT_FALSE(Covers(place, keepout.box));
}

TEST(SpeechPlacementBesideAKeepout, CountsThePixelOfItThatSheWouldCover) {
    // What must stay clear, reaching one pixel into the top of the guide in the usual place.
    const Rect target = Rect::Around({0, 0}, {200, 200});
    const Rect above{{-650, 269}, {-390, 300}};
    const Keepout keepouts[] = {{target, kMust, true}, {above, kMust}};
    EXPECT_FALSE(Covers(PlaceSpeech(target, keepouts, kScreen), above));
}

TEST(SpeechPlacementOverTime, StandsStillWhileAButtonSheSteppedPastMovesALittle) {
    // Play in the bottom right corner, and beside it a smaller button, as a counter that a reward lands in bobs.
    const Rect play = Rect::Around({760, -420}, {380, 200});
    const Rect button = Rect::Around({360, -430}, {150, 150});
    const Keepout before[] = {{play, kMust, true}, {button, 1}};
    const SpeechPlace first = PlaceSpeech(play, before, kScreen);
    ASSERT_FALSE(Covers(first, button));
    for (const Vec2 by : {Vec2{0, -6}, Vec2{-6, 0}, Vec2{0, 6}, Vec2{6, 0}}) {
        const Rect moved{button.min + by, button.max + by};
        if (Covers(first, moved)) continue;
        const Keepout after[] = {{play, kMust, true}, {moved, 1}};
        EXPECT_EQ(PlaceSpeech(play, after, kScreen, &first, 2500).centre, first.centre) << by.x << "," << by.y;
    }
}

TEST(SpeechPlacementOverTime, KeepsToItsPlaceWhileAnotherIsHardlyBetter) {
    const Rect target = Rect::Around({0, 0}, {200, 200});
    const Keepout before[] = {{target, kMust, true}};
    const SpeechPlace first = PlaceSpeech(target, before, kScreen);
    const Keepout after[] = {{target, kMust, true}, {WholeBox(first), 1}};
    EXPECT_EQ(PlaceSpeech(target, after, kScreen, &first, 1e9F).centre, first.centre);
    EXPECT_NE(PlaceSpeech(target, after, kScreen, &first, 0).centre, first.centre);
}

TEST(SpeechPlacementOverAFullPanel, StandsSmallerOnlyWhereTheUsualShapesCannotStandClear) {
    const Rect subject = Rect::Around({700, -300}, {200, 200});
    for (const float panelTop : {294.0F, 100.0F}) {
        // What must stay clear of a panel that leaves a band above it: 210 high, or 404.
        const Rect panel{kScreen.min, {kScreen.max.x, panelTop}};
        const Keepout keepouts[] = {{subject, kMust, true}, {panel, kMust}};
        const SpeechPlace place = PlaceSpeech(subject, keepouts, kScreen);
        EXPECT_FALSE(Covers(place, panel)) << panelTop;
        EXPECT_FALSE(WholeBox(place).Overlaps(subject)) << panelTop;
        EXPECT_EQ(SpeechShapes()[place.shape].isSmall, panelTop > 200) << panelTop;
    }
}

}  // namespace
}  // namespace dwellmix
