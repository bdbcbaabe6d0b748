// Every picture and sound that a table or the code names has its source.
#include <set>

#include "tests/content/code_literals.h"
#include "tests/content/shipped_content.h"

namespace dwellmix::content {
namespace {

/// The part of a room's "room.json" that must agree with the catalogue.
struct RoomArt {
    struct Slot {
        std::string id;

        void Fields(JsonFields& field) { field("id", id); }
    };
    std::string background;
    std::vector<Slot> slots;

    void Fields(JsonFields& field) {
        field("background", background);
        field("slots", slots);
    }
};

// Returns a result with a message instead of a bool, so that a failed check names the bundle and
// the file.
testing::AssertionResult HasArt(const std::string& bundle, const std::string& fileName) {
    if (HasFile("data/art/" + bundle, fileName)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "data/art/" << bundle << " lacks " << fileName;
}

// Event boards may use the home board's icons, so the home bundle is searched first and the
// board's own only after it. When both lack the file, the message names the board's own bundle.
testing::AssertionResult HasIcon(const BoardContent& board, const std::string& fileName) {
    auto shared = HasArt(Home().bundle, fileName);
    return shared ? shared : HasArt(board.bundle, fileName);
}

bool HasInterfaceArt(const std::string& fileName) {
    return HasFile("data/art/ui", fileName);
}

// A clip may have its source in either of two formats, and one of them is enough.
bool HasSound(const std::string& clip) {
    return HasFile("data/sound", clip + ".sox") || HasFile("data/sound", clip + ".abc");
}

TEST(Art, EveryItemAndRewardHasAnIcon) {
    for (const auto& board : Boards()) {
        for (const auto& item : board.items) {
            TRACE_ROW(board.prefix + "Item_Data", item.ID);
            // Panels show the icon of the id itself, whatever stands for the item on the board.
            EXPECT_TRUE(HasIcon(board, "icon_" + item.ID + ".svg"));
            if (item.IconID.empty()) continue;
            // An animated icon is a rig file named by the IconID alone, while a still one gets
            // "icon_" in front and ends in ".svg".
            const bool isAnimated = item.IconID.find("rigmo") != std::string::npos;
            EXPECT_TRUE(HasIcon(board, isAnimated ? item.IconID + ".rig.json" : "icon_" + item.IconID + ".svg"));
        }
        for (const auto& task : board.tasks) {
            TRACE_ROW(board.prefix + "Task_Data", task.TaskID);
            for (const auto& reward : task.Rewards) EXPECT_TRUE(HasIcon(board, "icon_" + reward.Key + ".svg"));
        }
    }
}

TEST(Art, EveryRoomShowsTheFurnitureOfTheCatalogue) {
    for (const auto& room : ReadRooms()) {
        TRACE_ROW("DecorateConfig", room.RoomID);
        const RoomId id = RoomId::Parse(room.RoomID);
        const std::string bundle = id.BundleName();
        // The built-in room has nothing to download, so its row must say "None". The other rooms
        // must name the very bundle that their id gives.
        EXPECT_EQ(room.LinkDownloadAsset, id == kBuiltInRoom ? "None" : bundle);
        EXPECT_TRUE(HasArt("roomavatar", HouseIdText(id.house) + "_AVA.svg"));

        const auto art = ReadJsonSource<RoomArt>("data/art/" + bundle + "/room.json");
        EXPECT_TRUE(HasArt(bundle, art.background + ".svg"));
        std::set<std::string> drawn;
        for (const auto& slot : art.slots) drawn.insert(slot.id);
        std::set<std::string> listed;
        for (const auto& piece : room.Furniture) {
            listed.insert(piece.ID);
            for (const auto* style : {"_1", "_2", "_3"}) EXPECT_TRUE(HasArt(bundle, piece.ID + style + ".svg"));
        }
        // Comparing both sets finds a slot without a catalogue row as well as a piece that the
        // room never draws. Order and repeated ids do not matter.
        EXPECT_EQ(drawn, listed);
    }
}

TEST(Art, EveryInterfacePictureInTheCodeExists) {
    // Function names with the position of the argument that holds a picture's name, counted from
    // 0: in a call of Icon it is the third. A helper that takes a picture name has to be listed
    // here, or its pictures go unchecked.
    const Argument artArguments[] = {{"Art", 0},        {"Icon", 2},       {"Plate", 2},       {"Counter", 2},
                                     {"TextButton", 5}, {"TileButton", 3}, {"RoundButton", 3}, {"PriceButton", 3}};
    for (const auto& [place, text, isPrefix, argument] : ReadCodeLiterals()) {
        // The rest of such a name is known only at run time, so there is no whole file name to
        // look for.
        if (isPrefix) continue;
        if (Contains(artArguments, argument)) {
            EXPECT_TRUE(HasInterfaceArt(text + ".svg")) << place << ": no picture is named " << text;
        } else if (argument == Argument{"RigArt", 0}) {
            EXPECT_TRUE(HasInterfaceArt(text + ".rig.json")) << place << ": no rig is named " << text;
        }
    }
}

// A picture looked up by name is the interface's, or one that every event draws for itself, such as its backdrop.
TEST(Art, EveryPictureLookedUpInABundleExists) {
    for (const auto& [place, text, isPrefix, argument] : ReadCodeLiterals()) {
        // Names found among the interface's pictures are done. What is left must exist in the
        // bundle of every event, because the same code runs for each of them.
        if (isPrefix || argument != Argument{"FindSprite", 0} || HasInterfaceArt(text + ".svg")) continue;
        for (const auto& board : Boards()) {
            if (board.IsHome()) continue;
            EXPECT_TRUE(HasArt(board.bundle, text + ".svg")) << place;
        }
    }
}

TEST(Sound, EveryClipInTheCodeExists) {
    // A settings key that begins like a clip but names no sound.
    constexpr std::string_view kEffectsPreference = "sfx_audio";
    constexpr int kMergeSounds = 9;
    const Argument clipArguments[] = {{"PlaySoundGamePlay", 0}, {"PlaySfx", 0}, {"PlayMusic", 0}};
    for (const auto& [place, text, isPrefix, argument] : ReadCodeLiterals()) {
        // A literal that begins with "sfx_" counts wherever it stands, even in a variable or a
        // table. The play functions add the clips whose names begin otherwise.
        const bool isClip = text.starts_with("sfx_") || Contains(clipArguments, argument);
        if (!isClip || isPrefix || text == kEffectsPreference) continue;
        EXPECT_TRUE(HasSound(text)) << place << ": data/sound lacks " << text;
    }
    // The merge sounds get their number at run time, so the loop above skips them as prefixes.
    // Here sfx_merge_00 to sfx_merge_08 are looked up by full name.
    for (int number = 0; number < kMergeSounds; ++number) {
        EXPECT_TRUE(HasSound(fmt::format("sfx_merge_0{}", number))) << "data/sound lacks merge sound " << number;
    }
}

}  // namespace
}  // namespace dwellmix::content
