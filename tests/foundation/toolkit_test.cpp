/*
 * Checks the text, date and maths helpers against literal expected values, without starting a
 * game. Most tests walk a table of inputs and results, so a new case is usually one more row. Date
 * results depend on the clock, so that test sets it before asking anything. Random helpers are
 * judged over many draws, by the set of outcomes and not by their order.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/toolkit/common.h"
#include "foundation/toolkit/kv_maths.h"
#include "foundation/toolkit/tool_helper.h"
#include "tests/support/headless_platform.h"

namespace dwellmix {
namespace {

using namespace ToolHelper;
using namespace Korvane::Tools::KVMaths;

TEST(Formats, OfTimesAndNumbers) {
    // 90000 seconds are 25 hours: the plain form wraps at a day and shows 01, the large form keeps
    // 25. Fractions are cut, not rounded, so 59.6 gives 59. Letter suffixes start with "a" at 1e15
    // and gain one per factor of 1000, so "aa" is 1e15 times 1000 to the 26th, or 1e93.
    const std::pair<std::string, const char*> cases[] = {
        {GetTextTime(3725, true), "01:02:05"},
        {GetTextTime(125, false), "00:02:05"},
        {GetTextTime(59.6, true), "00:59"},
        {GetTextTime(90000, false), "01:00:00"},
        {GetTextTime(-4000, false), "00:00:00"},
        {GetTextTimeLarge(90000, false), "25:00:00"},
        {FormatLong(-5000), "-5000"},
        {FormatLong(2'500'000), "2.50 M"},
        {FormatLong(1'230'000'000'000'000), "1.23e15"},
        {FormatMultiplier(1.5), "1.50"},
        {FormatDouble(999.9), "999"},
        {FormatDouble(1234.5), "1.23 K"},
        {FormatDouble(12000), "12 K"},
        {FormatDouble(2.5e16), "25 a"},
        {FormatDouble(2e93), "2 aa"},
        {FormatDouble2(0), "0"},
        {FormatFloat(2.5F), "2.5"},
        {FormatFloat(100), "100"},
        {Common::GetFriendlyShortNumber(1500), "1.5K"},
        {Common::GetFriendlyShortNumber(2e12), "2000B"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Days, AreComparedAsWholeDates) {
    HeadlessPlatform device;
    device.clock.Set({2021, 12, 31, 13});
    EXPECT_FALSE(IsPassNextDay({2022, 1, 1}));
    EXPECT_FALSE(IsPassNextDay({2021, 12, 31}));
    // Only 13 hours and a minute before the clock's 13:00, yet a day has passed because the date
    // differs.
    EXPECT_TRUE(IsPassNextDay({2021, 12, 30, 23, 59}));
    // From 13:00 to midnight is 11 hours, 39600 seconds.
    EXPECT_EQ(GetSecondsLeft(0, 0, 0), 39600);
}

TEST(Maths, CubicsGiveTrueRoots) {
    // Coefficients run from the cube down to the constant. A double root is listed twice, a triple
    // root once.
    const std::pair<std::array<float, 4>, std::vector<float>> cases[] = {
        {{1, -6, 11, -6}, {1, 2, 3}}, {{-2, 12, -22, 12}, {1, 2, 3}},
        {{1, 0, 0, -8}, {2}},         {{1, 0, 1, 10}, {-2}},
        {{1, 0, -3, 18}, {-3}},       {{1, -3, 3, -1}, {1}},
        {{1, 0, -3, 2}, {-2, 1, 1}},  {{0, 1, 1, 1}, {}}};
    for (const auto& [k, expected] : cases) {
        auto roots = SolveCubicFunction(k[0], k[1], k[2], k[3]);
        // Pointwise compares position by position, so the solver may return its roots in any
        // order.
        std::ranges::sort(roots);
        EXPECT_THAT(roots, testing::Pointwise(testing::FloatNear(1e-3F), expected));
    }
}

TEST(Maths, AnglesAndRounding) {
    EXPECT_FLOAT_EQ(AngleBetween({0, 1}, {1, 0}), 90);
    EXPECT_FLOAT_EQ(AngleBetween({1, 0}, {0, 1}), 270);
    const std::pair<Vec2, float> headings[] = {{{0, 0}, 0},     {{0, -1}, 180}, {{1, 1}, -45},  {{1, 0}, 270},
                                               {{1, -1}, -135}, {{-1, 0}, 90},  {{-1, -1}, 135}};
    for (const auto& [velocity, degrees] : headings) EXPECT_FLOAT_EQ(CalculateAngle(velocity), degrees);
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2.
    EXPECT_EQ(RoundVector3({0.5F, 1.5F, -2.5F}), Vec3(0, 2, -2));
    EXPECT_EQ(RoundToClosest(5, std::vector{4.F, 6.F}), 4);
    EXPECT_NEAR(RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, Vec3(0, 0, 90)).y, 2, 1e-5);
}

TEST(Maths, ChanceCoversItsWholeRange) {
    HeadlessPlatform device;
    std::set<int> faces;
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 1000; ++i) {
        faces.insert(RollADice(6));
        ASSERT_FALSE(Chance(0));
        ASSERT_TRUE(Chance(100));
        std::vector stack{1, 2, 3};
        Shuffle(stack);
        orders.insert(stack);
    }
    EXPECT_THAT(faces, testing::ElementsAre(1, 2, 3, 4, 5, 6));
    // Three distinct items have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6U);
    // Three are asked for, but equal values count once, so two come back.
    EXPECT_THAT(GetRandomNoDuplicate(std::vector{1, 1, 1, 2}, 3), testing::UnorderedElementsAre(1, 2));
}

}  // namespace
}  // namespace dwellmix
