// The developers' aids, played in the real scenes.
#include <gmock/gmock.h>

#include "foundation/devtools/debugger_window.h"
#include "foundation/devtools/device_id_data.h"
#include "foundation/store/data_controller.h"
#include "platform/localisation.h"
#include "platform/scene/widgets/text_input.h"
#include "progression/ports.h"
#include "tests/support/event_game.h"
#include "tests/support/home_screen.h"

namespace dwellmix {
namespace {

// Puts the running device's own id into the packaged table, which is what makes the aids appear.
// The tests call it before they start a scene. The doubled braces are fmt's escapes for the JSON's
// own single ones.
void ListDevice(HeadlessGame& game) {
    game.SetPackaged("tables/version_data.json",
                     fmt::format(R"({{"androidVersion": "1.0.0", "CheatIDs": ["{}"]}})", game.device.uniqueId));
}

// Empties the field first, because a tap on a board item may already have filled it and the typed
// id has to stand alone. The run afterwards gives the new item time to appear.
void AddItem(HeadlessGame& game, std::string_view id) {
    game.Find<TextInput>("ItemId").SetText("");
    game.Tap("ItemId");
    game.Type(id);
    game.Tap("AddItem");
    game.Run(1);
}

// Counts the item components below the board now in play, so it reflects what the scene holds
// rather than what the save lists.
std::size_t ItemsOnBoard() {
    return BoardController::InPlay().Object().GetAllInChildren<IItem>().size();
}

TEST(DevToolsTest, OnlyAWholeIdIsListed) {
    const DeviceIdData listed{{"abc", "def"}};
    EXPECT_TRUE(listed.CheckDeviceId("def"));
    // "ab" is the start of a listed id and "" is contained in any text, so a search by prefix or
    // substring would let both through.
    EXPECT_FALSE(listed.CheckDeviceId("ab") || listed.CheckDeviceId(""));
}

TEST(DevToolsTest, NothingShowsOnAnUnlistedDevice) {
    EventGame game;
    game.Open(1);
    game.PressKey(Key::Menu);
    for (const char* aid : {"ShowCheats", "AddItem", "FrameTime", "LogWindow"}) EXPECT_FALSE(game.IsShown(aid)) << aid;

    // The same check at home, where the aids sit in the settings panel. The panel itself must be
    // shown first, or the missing aids would prove nothing.
    game.Restart();
    EnterHome(game);
    HomeSettings().Init();
    game.PressKey(Key::Menu);
    game.Run(0.4);
    ASSERT_TRUE(game.IsShown("SettingPanel"));
    for (const char* aid : {"ShowCheats", "ShowIds", "FrameTime", "LogWindow"}) EXPECT_FALSE(game.IsShown(aid)) << aid;
}

TEST(DevToolsTest, ADeveloperAddsItemsAndReadsTheTaskIdsAtHome) {
    HeadlessGame game;
    ListDevice(game);
    GameData save = PreparedSave("0_1_4");
    // Gives the board one known item at a known cell, for the tap below to pick up.
    Put(save, "3_1_1", {0, 0});
    StartInRoom(game, save);
    game.Tap("Hud/Settings");
    game.Tap("ShowCheats");
    game.Tap("ShowIds");
    game.Run(3);
    // At 60 frames a second one frame lasts 1000 / 60 = 16.7 ms.
    EXPECT_EQ(game.TextOf("FrameTime"), "16.7 ms (60 fps)");
    game.Screenshot("cheat_settings");
    platform::Localisation().SetLanguage("Vietnamese");
    EXPECT_EQ(game.TextOf("ShowLog"), "Nhật ký");
    platform::Localisation().SetLanguage("English");
    game.Tap("SettingPanel/Close");

    GoToBoard(game);
    game.TapAt(BoardGame::Where({0, 0}));
    // Tapping an item on the board copies its id into the field, so a developer can add another
    // without typing.
    EXPECT_EQ(game.Find<TextInput>("ItemId").GetText(), "3_1_1");
    // An id that names no item adds nothing: the count stays at the one item prepared above.
    AddItem(game, "no such item");
    EXPECT_EQ(ItemsOnBoard(), 1U);
    AddItem(game, "3_1_1");
    EXPECT_EQ(ItemsOnBoard(), 2U);
    game.Screenshot("cheat_board");
    constexpr std::size_t kCells = kBoardCells;
    // The field still holds "3_1_1". Two cells are taken already, so the last two of these taps
    // find the board full and must add nothing.
    for (std::size_t i = 0; i < kCells; ++i) game.Tap("AddItem");
    EXPECT_EQ(ItemsOnBoard(), kCells);

    const std::string first = DataController::Instance().ListGameCurrentTasks.front()->TaskID;
    game.Tap("BoardButtons/Tasks");
    game.Run(0.4);
    EXPECT_THAT(game.TextOf("TaskIds"), testing::StartsWith(first));
    game.Screenshot("cheat_tasks");
    // The aids change no rule of the game: a task is finished only by its items.
    EXPECT_FALSE(game.Exists("FinishFirst"));
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(DevToolsTest, BothEventScenesTakeTheirOwnItems) {
    for (const int event : {1, EventGame::kSeason}) {
        EventGame game;
        ListDevice(game);
        game.Prepare(event);
        game.Open(event);
        game.Tap("ShowCheats");
        // The id comes from the open event's own table, so each of the two scenes is asked for an
        // item that it knows.
        const std::string id = EventData().ItemDataBases.begin()->ID;
        AddItem(game, id);
        EXPECT_TRUE(game.IsShown(id)) << event;
        game.Screenshot(fmt::format("cheat_event_{}", event));
    }
}

TEST(DevToolsTest, TheLogWindowCollectsUntilItIsClosed) {
    HeadlessGame game;
    ListDevice(game);
    StartInRoom(game, PreparedSave("0_1_4"));
    // Holds tags and a line break, so the window has to cope with both inside a single message.
    LogInfo("a <b>first</b> line\nand a second");
    game.PressKey(Key::Menu);
    game.Step(2);
    EXPECT_TRUE(game.ShowsText("and a second"));
    const Vec2 before = game.Find("LogWindow").Position();
    // Grabs the window 230 above its position and drags to 330. It must follow by the difference,
    // 100, and not jump to the pointer.
    game.PressAt(before + Vec2{0, 230});
    game.MoveTo(before + Vec2{0, 330});
    game.Release();
    EXPECT_NEAR(game.Find("LogWindow").Position().y, before.y + 100, 1);
    game.Screenshot("log_window");

    game.Tap("CloseLog");
    game.Step();
    EXPECT_FALSE(game.IsShown("LogWindow"));
    // With this set, a new message opens the window without the key. Closing has emptied the log,
    // so "a third" stands there alone.
    DebuggerWindow::Instance()->AutoShow = true;
    LogInfo("a third");
    game.Step(2);
    EXPECT_EQ(DebuggerWindow::Instance()->DebuggerLog(), "a third\n");
    EXPECT_TRUE(game.ShowsText("a third"));
    EXPECT_FALSE(game.ShowsText("and a second"));
}

}  // namespace
}  // namespace dwellmix
