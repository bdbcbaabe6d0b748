// Where the guide stands beside what she points at.
#include <gtest/gtest.h>

#include "progression/tutorial/speech_placement.h"

namespace dwellmix {
namespace {

const Rect kScreen = Rect::Around({0, 0}, {1848, 1008});
constexpr Vec2 kSpeech{600, 540};

struct Subject {
    const char* where;
    Vec2 centre;
    Vec2 size;
};

class SpeechPlacement : public testing::TestWithParam<Subject> {};

TEST_P(SpeechPlacement, StaysOnTheScreenAndClearOfWhatItIsAbout) {
    const Rect target = Rect::Around(GetParam().centre, GetParam().size);
    const Rect speech = Rect::Around(PlaceSpeech(kSpeech, target, kScreen), kSpeech);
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
    const Rect speech = Rect::Around(PlaceSpeech(kSpeech, target, kScreen), kSpeech);
    EXPECT_EQ(speech.Intersection(kScreen), speech);
    const Vec2 covered = speech.Intersection(target).Size();
    // Pushed against the left or the right edge, it overlaps the target by 376 of its 600 pixels; above or below, by
    // 436 of its 540.
    EXPECT_LE(covered.x * covered.y, 376.0F * 540);
}

}  // namespace
}  // namespace dwellmix
