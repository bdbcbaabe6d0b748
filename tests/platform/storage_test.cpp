/*
 * Exercises what the program keeps on disk: whole-file writes, drafts written on a thread, name
 * checks, preferences, settings and the analytics log. Nearly every case works in a folder of its
 * own and then reads the bytes back, so it judges what is really stored and not what a call
 * reports. Several cases end by counting the entries under that folder, which shows up drafts that
 * a write has left behind. Failures are provoked with plain file system obstacles, such as a file
 * standing where a folder is needed.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/common_facilities.h"
#include "platform/desktop/background_draft.h"
#include "platform/desktop/system_info.h"
#include "platform/json_lines_analytics.h"
#include "tests/support/headless_platform.h"

namespace dwellmix {
namespace {

using testing::HasSubstr;

// A file that can't be read becomes a marker text, so a comparison with it fails with a readable
// message.
std::string Contents(const std::string& path) {
    return ReadFile(path).ValueOr("(unreadable)");
}

TEST(FilesTest, AFileIsReplacedWholeOrNotAtAll) {
    const TempFolder folder;
    const std::string path = folder / "new/save";
    ASSERT_TRUE(WriteFile(path, "the old and longer text"));
    // The temporary dies at the end of this statement without a Commit, so its bytes must never
    // reach the path.
    PendingFile(path).Append("abandoned");
    EXPECT_EQ(Contents(path), "the old and longer text");

    ASSERT_TRUE(WriteFile(path, "new"));
    EXPECT_EQ(Contents(path), "new");
    // The first write needs a folder where a file stands, the second a file where a folder stands;
    // both must be refused.
    EXPECT_FALSE(WriteFile(path + "/below a file", "x"));
    EXPECT_FALSE(WriteFile(folder / "new", "over a folder"));
    // The iterator counts folders too: the two entries are new and new/save.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2) << "drafts were left";
}

// A file replaced again and again is written into the one that it replaced last: each holds its own bytes alone,
// whatever the last held, and stands whole or not at all, as any other.
TEST(FilesTest, AFileWrittenInTheRoomOfTheLastHoldsItsOwnBytes) {
    const TempFolder folder;
    const std::string path = folder / "new/save";
    const auto write = [](const std::string& to, std::string_view bytes) {
        PendingFile file(to, PendingFile::Room::OfTheLast);
        file.Append(bytes);
        return file.Commit();
    };
    // Reads whatever lies beside the file, without relying on how the spare is named.
    const auto rooms = [&] {
        std::vector<std::string> texts;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "new")) {
            if (entry.path() != path) texts.push_back(Contents(entry.path()));
        }
        return texts;
    };
    std::string last;
    // Lengths go up and down on purpose: "third" follows a much longer text, so a spare that was
    // overwritten but not cut to length would show a tail of old bytes.
    for (const std::string_view text : {"first", "a second and much longer text", "third", "", "fifth, at last"}) {
        ASSERT_TRUE(write(path, text)) << text;
        EXPECT_EQ(Contents(path), text);
        // Beside it, in the room of the next, the file as it was.
        if (text != "first") {
            EXPECT_THAT(rooms(), testing::ElementsAre(last));
        }
        last = text;
    }

    {
        // Leaves the spare holding more bytes than the next write has; "sixth" must come out
        // without the rest of this text.
        PendingFile abandoned(path, PendingFile::Room::OfTheLast);
        abandoned.Append("abandoned, longer than the file");
    }
    EXPECT_EQ(Contents(path), "fifth, at last");
    EXPECT_FALSE(write(folder / "new", "over a folder"));
    ASSERT_TRUE(write(path, "sixth"));
    EXPECT_EQ(Contents(path), "sixth");
    // The spare beside the file counts as a draft for the sweep, after which only new and new/save
    // remain.
    RemoveAbandonedDrafts(folder.Path());
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2) << "drafts were left";
}

TEST(FilesTest, ADraftWrittenOnAThreadIsWholeAndInOrderOrNothing) {
    const TempFolder folder;
    const std::string path = folder / "rooms/room";
    std::string whole;
    {
        BackgroundDraft draft(path);
        for (const char piece : {'a', 'b', 'c'}) {
            // Longer than the writer's slices.
            const std::string block(3 << 19, piece);
            // One block is 3 * 524,288 = 1,572,864 bytes, and the distinct letters reveal slices
            // that were swapped, lost or doubled.
            EXPECT_TRUE(draft.Append(block));
            whole += block;
        }
        // Waits for the writing thread's result, so the file is complete before it is read below.
        EXPECT_EQ(draft.Commit().get(), "");
    }
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both texts of 4,718,592 bytes on a
    // failure.
    EXPECT_TRUE(Contents(path) == whole);
    BackgroundDraft(path).Append("abandoned");
    EXPECT_TRUE(Contents(path) == whole);

    BackgroundDraft unwritable(path + "/below a file");
    unwritable.Append("x");
    // Append's result is ignored here: the reason for the failure has to arrive through Commit,
    // and has to name the path.
    EXPECT_THAT(unwritable.Commit().get(), HasSubstr("below a file"));
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2) << "drafts were left";
}

TEST(FilesTest, OnlyAbandonedDraftsAreSweptUp) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder / "rooms/film.2026.part", "somebody else's"));
    // Neither draft is committed, and both objects are still alive during the sweep. It must clear
    // what they have on disk and spare the foreign .part file, leaving rooms and the film.
    const PendingFile save(folder / "save");
    const PendingFile room(folder / "rooms/a.stow");
    RemoveAbandonedDrafts(folder.Path());
    EXPECT_TRUE(FileExists(folder / "rooms/film.2026.part"));
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2);
}

TEST(FilesTest, NamesCannotLeaveTheirFolder) {
    const FileStore files("/data", {"/packaged"});
    // Two dots inside a name are harmless, and a leading slash doesn't make the name absolute.
    EXPECT_EQ(files.DataPath("/rooms/a..b"), "/data/rooms/a..b");
    // "a/.." would end up in the folder itself, yet it is refused like the others: a ".." step is
    // enough, wherever it leads.
    for (const char* name : {"..", "../x", "a/../../x", "a/.."}) {
        EXPECT_FALSE(WriteFile(files.DataPath(name), "x")) << name;
        EXPECT_EQ(files.PackagedPath(name), "") << name;
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    }
}

TEST(PreferencesTest, OutlastTheRunAsOneFlatObject) {
    const TempFolder folder;
    Preferences first(folder / "p.json");
    first.SetInt("count", -3);
    first.SetFloat("time", 826451200.0F);
    first.SetString("name", "Zoë");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    first.Save();
    // Keys come out sorted and not in the order they were set. The float is a multiple of 64, the
    // spacing of floats of this size, so it is exact and is written without a fraction.
    EXPECT_EQ(Contents(folder / "p.json"), R"({"count":-3,"name":"Zoë","time":826451200})");

    const Preferences second(folder / "p.json");
    EXPECT_EQ(second.GetInt("count"), -3);
    EXPECT_EQ(second.GetFloat("time"), 826451200.0F);
    EXPECT_EQ(second.GetString("name"), "Zoë");
    // A value of another kind counts as absent, so the caller's default comes back.
    EXPECT_EQ(second.GetInt("name", 9), 9);
    EXPECT_FALSE(second.HasKey("gone"));
}

TEST(PreferencesTest, EveryDamagedFileIsSetAside) {
    const RecordedLog log;
    const TempFolder folder;
    // The first text breaks off; the second is valid JSON but no object. Each round damages the
    // file that the round before had saved.
    for (const char* damaged : {"{\"cut\":", "[1]"}) {
        ASSERT_TRUE(WriteFile(folder / "p.json", damaged));
        Preferences preferences(folder / "p.json");
        preferences.SetInt("a", 1);
        preferences.Save();
    }
    EXPECT_EQ(Contents(folder / "p.json.damaged"), "{\"cut\":");
    // The name without a number is taken by then, so the earlier damaged file isn't overwritten.
    EXPECT_EQ(Contents(folder / "p.json.damaged2"), "[1]");
    EXPECT_EQ(log.Count("set aside"), 2);
}

TEST(PreferencesTest, AFailedSaveIsLoggedOnceAndTriedAgain) {
    const RecordedLog log;
    const TempFolder folder;
    // A file in the place of the folder makes the two saves below fail.
    ASSERT_TRUE(WriteFile(folder / "blocked", ""));
    Preferences preferences(folder / "blocked/p.json");
    preferences.SetInt("a", 1);
    preferences.Save();
    preferences.Save();
    RemoveFile(folder / "blocked");
    // Nothing was set since the failures, so this writes only if a failed save keeps its changes
    // pending.
    preferences.Save();
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(Contents(folder / "blocked/p.json"), R"({"a":1})");
}

TEST(SettingsTest, AreOverlaidKeyByKeyOrNotAtAll) {
    SettingsTable settings;
    settings.SetStandInAddress("http://standin");
    ASSERT_TRUE(settings.Overlay(R"({"a":"","b":"","n":1})"));
    ASSERT_TRUE(settings.Overlay(R"({"b":"https://real/","list":[2]})"));
    // "a" comes before the unfit "n" and is fit by itself, yet it isn't taken over either: an
    // overlay is checked as a whole.
    EXPECT_THAT(settings.Overlay(R"({"a":"changed","n":"one"})").Error(), HasSubstr("\"n\" must be a number"));
    EXPECT_EQ(settings.Server("a"), "http://standin");
    // Server drops the slash at the end of the address.
    EXPECT_EQ(settings.Server("b"), "https://real");
    EXPECT_EQ(settings.Int("n"), 1);
    EXPECT_EQ(settings.Get<std::vector<int>>("list"), std::vector{2});
}

TEST(SettingsTest, AFileToLayOverNamesItsUnknownKeysAndIsRefusedForAWrongKind) {
    const TempFolder folder;
    const FileStore files(folder / "data", {ProgramFolder() + "/packaged"});
    const RecordedLog log;
    ASSERT_TRUE(
        WriteFile(folder / "slips.json", R"({"logServerUrl": "http://log", "logServerURL": "", "storeURL": 1})"));
    const auto settings = LoadSettings(files, folder / "slips.json");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->String("logServerUrl"), "http://log");
    // Both unknown keys share one line. Keys are told apart by case, so "logServerURL" isn't taken
    // for "logServerUrl".
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_THAT(log.lines[0], HasSubstr(R"("logServerURL", "storeURL")"));

    ASSERT_TRUE(WriteFile(folder / "unfit.json", R"({"logServerUrl": 7, "storeURL": 1})"));
    EXPECT_THAT(LoadSettings(files, folder / "unfit.json").Error(), HasSubstr("\"logServerUrl\" must be a text"));
    // The refused file has an unknown key too, but adds no line to the log.
    EXPECT_EQ(log.lines.size(), 1U);
}

TEST(AnalyticsTest, TheFileKeepsTheNewestEventsWithinItsCap) {
    const HeadlessPlatform platform;
    const TempFolder folder;
    JsonLinesAnalytics analytics(folder / "a", 500);
    // A line with a two-digit value takes 86 bytes, so at most five of them fit into 500; a
    // hundred events force the log to roll over many times.
    for (int i = 0; i < 100; ++i) analytics.LogEvent("earn", {{"value", i}, {"item", "gem"}});
    EXPECT_LE(Contents(folder / "a").size(), 500U);
    EXPECT_LE(Contents(folder / "a.old").size(), 500U);
    EXPECT_THAT(
        Contents(folder / "a"),
        testing::EndsWith(R"({"time":"2026-03-10T08:00:00Z","event":"earn","parameters":{"value":99,"item":"gem"}})"
                          "\n"));
}

}  // namespace
}  // namespace dwellmix
