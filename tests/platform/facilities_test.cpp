/*
 * Checks the small services around the game one at a time: calendar, dice, addresses, the
 * main-thread queue and the log. The calendar, dice and text helpers are called bare, while
 * opening an address needs a HeadlessPlatform that records it, and the queue needs a HeadlessGame
 * whose Step plays the frames. Tables pair an input with the exact result expected.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>
#include <thread>

#include "tests/support/headless_game.h"

namespace dwellmix {
namespace {

using testing::ElementsAre;

TEST(DateTimeTest, FollowsTheCalendar) {
    // A stamp counts seconds from the start of 2000 and is rounded down, so -0.5 falls in the last
    // second of 1999. 59 days and 3725.9 seconds give 29 February, day 60, at 01:02:05. Stamps
    // beyond the calendar stop at its first or last second.
    const std::tuple<double, const char*, int> cases[] = {
        {0, "2000-01-01T00:00:00", 1},
        {-0.5, "1999-12-31T23:59:59", 365},
        {59 * 86400 + 3725.9, "2000-02-29T01:02:05", 60},
        {DateTime(2024, 12, 31, 23, 59, 59).Stamp(), "2024-12-31T23:59:59", 366},
        {1e300, "9999-12-31T23:59:59", 365},
        {-1e300, "0001-01-01T00:00:00", 1},
    };
    for (const auto& [stamp, text, dayOfYear] : cases) {
        EXPECT_EQ(DateTime::FromStamp(stamp).ToString(), text);
        EXPECT_EQ(DateTime::FromStamp(stamp).DayOfYear(), dayOfYear) << text;
    }
    EXPECT_EQ(DateTime().Ticks(), 630822816000000000);
}

TEST(DiceTest, DrawsCoverTheRangeWithoutItsUpperBound) {
    Dice dice(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(dice.Range(-1, 3));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(dice.Range(5, 5), 5);
    // The width of this range does not fit in an int, so it cannot be computed as a plain
    // difference of the bounds.
    EXPECT_LT(dice.Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(Dice(0).NewGuid(), "e220a8397b1dcdaf6e789e6aa1b965f4");
}

TEST(UrlTest, OnlyWebMailAndStoreAddressesAreOpened) {
    HeadlessPlatform platform;
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", " http://a", "javascript:1", "httpx://a", ""}) {
        EXPECT_FALSE(platform::OpenUrl(url).get()) << url;
    }
    platform::OpenUrl("market://details?id=a");
    // The é becomes its two UTF-8 bytes, and the %20 already there stays as it is instead of
    // turning into %2520.
    platform::OpenUrl("mailto:a@b?body=é c\n%20");
    EXPECT_THAT(platform.urls.opened, ElementsAre("market://details?id=a", "mailto:a@b?body=%C3%A9%20c%0A%20"));
    EXPECT_EQ(UnescapeUrl(EscapeUrl("a/b &%é") + "%zz%4"), "a/b &%é%zz%4");
}

TEST(UrlTest, AddressesTakeThePathBeforeTheQueryAndOneQuery) {
    const std::tuple<const char*, const char*> cases[] = {
        {"http://h:1", "http://h:1/u.json?auth=a%2Bb"},
        {"http://h:1/", "http://h:1/u.json?auth=a%2Bb"},
        {"http://h:1/?ns=demo", "http://h:1/u.json?ns=demo&auth=a%2Bb"},
        {"http://h:1/db/?ns=demo&", "http://h:1/db/u.json?ns=demo&auth=a%2Bb"},
        {"http://h:1?", "http://h:1/u.json?auth=a%2Bb"},
    };
    // The plus must be escaped, as many servers read a bare one in a query as a space.
    for (const auto& [base, address] : cases) EXPECT_EQ(WithQuery(AddressAt(base, "/u.json"), "auth", "a+b"), address);
}

TEST(UrlTest, Base64UrlTakesBothAlphabetsAndRefusesOthers) {
    for (const std::string bytes : {"", "f", "fo", "foo", "foob", "\xFB\xFF\xBF"}) {
        EXPECT_EQ(DecodeBase64Url(EncodeBase64Url(bytes)), bytes) << EncodeBase64Url(bytes);
    }
    EXPECT_EQ(EncodeBase64Url("\xFB\xFF\xBF"), "-_-_");
    EXPECT_EQ(DecodeBase64Url("+/+/"), "\xFB\xFF\xBF");
    EXPECT_EQ(DecodeBase64Url("Zm8="), "fo");
    EXPECT_EQ(DecodeBase64Url("Zm8.=="), std::nullopt);
}

TEST(MainThreadTest, PostedWorkRunsInTheNextFrameInOrder) {
    HeadlessGame game;
    game.StartEmpty();
    MainThreadQueue& queue = platform::MainThread();
    std::string order;
    // Joining before the step makes sure that all three posts are queued. The first one posts
    // again while the frame runs its work, so its 'c' has to wait for the second step.
    std::thread([&] {
        queue.Post([&] { queue.Post([&] { order += 'c'; }); });
        queue.Post([&] { order += 'a'; });
        queue.Post([&] { order += 'b'; });
    }).join();
    game.Step();
    EXPECT_EQ(order, "ab");
    game.Step();
    EXPECT_EQ(order, "abc");
}

TEST(LogTest, AListenerThatLogsDoesNotFeedItself) {
    const RecordedLog log;
    const LogListener echo([](LogLevel, std::string_view line) { LogInfo("again {}", line); });
    LogError("{} of {}", 1, "2");
    EXPECT_THAT(log.lines, ElementsAre("1 of 2"));
}

}  // namespace
}  // namespace dwellmix
