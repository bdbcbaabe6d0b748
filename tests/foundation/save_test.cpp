/*
 * Checks how a GameData becomes the bytes of the save file, how it comes back, and what the game
 * does when the file is damaged, out of date or cannot be written. On the way out the record turns
 * into JSON, is XORed with a repeating key and is wrapped as one NRBF string; DecodeSave goes the
 * other way. Some tests call these steps directly, while others start a headless game and look at
 * the file it leaves in the data folder. The tests of JsonRewrite hold its partial writes against
 * a whole write by ToJson and AppendImage. Each Save test has a HeadlessGame alive before it
 * touches a save.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "foundation/clock/global_timer.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/save_file.h"
#include "foundation/toolkit/clone.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/nrbf.h"
#include "platform/settings.h"
#include "tests/support/full_disk.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {
namespace {

using testing::HasSubstr;

// The path constructor takes char16_t text as UTF-16, and string() gives the native narrow form,
// which the tests rely on being UTF-8.
std::string Utf8(const std::u16string& text) {
    return std::filesystem::path(text).string();
}

std::string SavePath() {
    return platform::Files().DataPath("data.dat");
}

TEST(Scrambling, WorksOnUtf16Units) {
    // The runs of ASCII are long enough for every key to take them a block at a time, and end anywhere in a block.
    std::u16string run;
    // The phrase has 39 characters, so the run has 1560. The 217 taken from it below are five
    // phrases and 22 letters, which also end one character past a multiple of eight.
    for (int words = 0; words < 40; ++words) run += u"a run of letters far longer than eight ";
    const std::u16string text = u"{\"é\":\"Việt 家\U0001F3E0x\U0010FFFD\U00010000\U0002F800\",\"plain\":\"" + run +
                                u"\",\"é\":\"and é" + run.substr(0, 217) + u"\"}";
    // The keys have 3, 3, 1, 8 and 12 characters: shorter than a block of eight, exactly one
    // block, and longer than one.
    for (const std::string key : {"hmx", "abc", "z", "eightkey", "a longer key"}) {
        std::u16string scrambled = text;
        // The key advances by one character for each UTF-16 unit, so a letter beyond the first
        // plane uses up two. Key characters are below 0x80 and change only the low seven bits: é,
        // 0xE9, under h, 0x68, becomes 0x81. Surrogates therefore stay surrogates in the same
        // order, and the scrambled text can still be converted to UTF-8.
        for (std::size_t i = 0; i < text.size(); ++i) scrambled[i] ^= char16_t(key[i % key.size()]);
        EXPECT_EQ(XOROperator(Utf8(text), key), Utf8(scrambled));
        // XOR with the same key undoes itself, so one function both scrambles and restores.
        EXPECT_EQ(XOROperator(Utf8(scrambled), key), Utf8(text));
    }
}

/// A save far larger than play makes, with every kind of value that the file holds: texts that need escaping or are not
/// UTF-8, letters beyond the first plane, numbers large and small, nulls and empty lists.
GameData LargeSave() {
    // The seed is fixed because the size and hash expected of this save depend on every draw. One
    // draw more, or two in another order, changes the values that follow. A second call starts
    // from the same seed and builds an equal save.
    Dice dice(17);
    const std::vector<std::string> texts = {"Việt 家",         "\U0001F3E0 home", "quote \" and \\ back",
                                            "tab\tline\n\x01", "not \xFF utf-8",  ""};
    // The list takes in a zero with its sign set, the smallest positive double, and infinity and
    // NaN, for which JSON has no number.
    const std::vector<double> numbers = {
        0.0,         -0.0, 0.1,         1.0 / 3,  7.5e8,
        1e16,        1e-7, -123456.789, 4.9e-324, std::numeric_limits<double>::infinity(),
        std::nan("")};
    // The player's save and the event's are both filled through BoardSave. Four items in five go
    // to the queue; of the rest, odd indexes go to the board and even ones to the inventory. For
    // 2000 items that makes 1600, 200 and 200.
    const auto fill = [&](BoardSave& board, int items) {
        for (int i = 0; i < items; ++i) {
            auto item = NewItem(fmt::format("{}_{}_{}", dice.Range(1, 40), dice.Range(1, 9), dice.Range(1, 12)));
            item->InstanceID = dice.NewGuid();
            // Items whose index divides by three keep no cell, so both forms of Point get written.
            if (i % 3) item->Point = Point{dice.Range(0, 7), dice.Range(0, 9)};
            item->ITEM_STATUS = ITEM_STATUS(dice.Range(0, 5));
            if (i % 4 == 0) item->DropItemPoint = {{"1_1_1", std::to_string(dice.Range(-5, 99))}, {"2_1_1", "0"}};
            item->Stack = dice.Range(-3, 30);
            item->DropItemTimeStamp = dice.Pick(numbers) * dice.Range(1, 5);
            item->BubbleTimeStamp = 7.5e8 + dice.Between(0, 1e5);
            item->InInventoryTimeStamp = double(dice.Between(-1, 1)) * std::pow(10.0, dice.Range(-12, 20));
            item->UnlockStart = UnlockState(dice.Range(0, 3));
            if (i % 7 == 0) item->Type8SlotIDs = {dice.Pick(texts), "1023_1_2"};
            (i % 5 ? board.ListItemInQueue : i % 2 ? board.IIDOnBoard : board.IIDInInventory).push_back(item);
        }
        board.CurrentTasks = {"0_1_1", dice.Pick(texts)};
        board.DoneTasks.assign(40, "1_6_2");
        board.ListInitItemIDs = {{"1_1_1", {"1_1_2", "3_1_1"}}};
    };
    GameData save;
    save.EnergyTimeStamp = save.SaveTime = 7.5e8 + 0.25;
    save.IAPData = IAPData(7.5e8);
    fill(save, 2000);
    save.Tutorials = {"0001", "0006_1", dice.Pick(texts)};
    save.userID = "Việt \U0010FFFD\U00010000\U0002F800 \xC3";
    save.user_iap_value = 0.1F;
    save.CurrentUnlockItemLevel = {{"20", "4"}, {"1", "12"}};
    save.GetInGameDecoHouse(1, nullptr).GetInGameDecoRoom(2, nullptr).GetFurniture("F_3").UnlockItem = {1, 0, 1};
    save.RewardsOwed = {{"20_4_2", "3"}};
    save.CurrentGameSeasonEvent = std::make_shared<GameDataEvent>();
    save.CurrentGameSeasonEvent->EventTimeStartStamp = -1e300;
    save.CurrentGameSeasonEvent->AddIAPShopSlot(2);
    fill(*save.CurrentGameSeasonEvent, 300);
    return save;
}

// Older saves load and peers read the cloud copy, so the bytes of the file stay as they have always been.
TEST(Save, TheFileKeepsItsBytes) {
    HeadlessGame game;
    const std::string bytes = EncodeSave(LargeSave(), "hmx");
    // The size comes first because a wrong length says more about what changed than a wrong hash
    // does. Key order, number formatting, escaping and the draws of LargeSave all feed into both.
    EXPECT_EQ(bytes.size(), 942565U);
    EXPECT_EQ(Sha256Hex(bytes), "9dd85b1615b6ae37314f5d520845cb8245670c32d0bf5a47bea221c483ef1869");
    const auto read = DecodeSave(bytes, "hmx");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->ListItemInQueue.size(), LargeSave().ListItemInQueue.size());
}

// The game writes the file a piece at a time.
TEST(Save, TheFileIsWrittenAsItIsEncodedWhereverACharacterFalls) {
    HeadlessGame game;
    const std::string path = platform::Files().DataPath(kSaveFileName);
    // A byte that is no UTF-8 ends the scrambling, in whichever piece it falls. The first piece holds the message's
    // opening as well.
    for (const std::string_view character : {"é", "家", "\U0001F3E0", "\xFF"}) {
        // The sweep runs from 65496 to 65537 letters, and two bytes of JSON stand before them, so
        // the character begins at bytes 65498 to 65539 of the text. Starting 40 below 64 KiB
        // leaves room for the message's opening, so the end of the first piece falls before,
        // inside and after the character.
        for (std::size_t before = (64 << 10) - 40; before <= (64 << 10) + 1; ++before) {
            const std::string json = R"([")" + std::string(before, 'a') + std::string(character) + R"("])";
            ASSERT_TRUE(WriteSaveJsonFile(path, json, "hmx"));
            // The file must equal the encoding made in memory in one go. A file that cannot be
            // read counts as empty and fails here with the character and length printed.
            EXPECT_EQ(ReadFile(path).ValueOr(""), EncodeSaveJson(json, "hmx")) << character << ' ' << before;
        }
    }
}

TEST(Save, ANewGameIsWrittenAtOnceAndComesBack) {
    HeadlessGame game;
    game.Start();
    game.WaitForScene("Login");

    // Read from disk while the game is still running, so the new save cannot have waited for the
    // game to close.
    const GameData save = ReadSave();
    EXPECT_EQ(std::tuple(save.Energy, save.Gold, save.Gem, save.Level), std::tuple(100, 100, 100, 1));
    ASSERT_EQ(save.IIDInInventory.size(), 2U);
    EXPECT_EQ(save.IIDInInventory[1]->ID, "36_4_2");
    EXPECT_THAT(save.CurrentTasks, testing::ElementsAre("0_1_1"));
    EXPECT_EQ(save.IAPData.ShopItemDatas.size(), 6U);
    ASSERT_FALSE(save.IIDOnBoard.empty());
    // MatchesRegex has to match the whole string, so the id is exactly 32 lowercase hex digits.
    EXPECT_THAT(save.IIDOnBoard[0]->InstanceID, testing::MatchesRegex("[0-9a-f]{32}"));

    game.Restart(60);
    game.WaitForScene("Login");
    // Comparing the JSON compares every field that is written, so a load that altered a stamp or a
    // default after the minute away would show.
    EXPECT_EQ(ToJson(DataController::Instance().GetGameData()), ToJson(save));
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(Save, NestedRecordsKeepTheirKeysAndOrder) {
    HeadlessGame game;
    GameData save;
    // The chained lookups leave house 2, room 1 and the piece F in the save. The two numbers also
    // make up the RoomID CH2_ROOM1 expected below.
    save.GetInGameDecoHouse(2, nullptr).GetInGameDecoRoom(1, nullptr).GetFurniture("F").UnlockItem = {0, 1, 1};
    save.CurrentGameSeasonEvent = std::make_shared<GameDataEvent>();
    // Adding slot 2 to an empty list fills the places before it with zeros, hence [0,0,1] below.
    save.CurrentGameSeasonEvent->AddIAPShopSlot(2);
    save.IAPData.BuyedDailyOfferPack = {false, true};
    Put(*save.CurrentGameSeasonEvent, "1_1_1", {3, 7}, ITEM_STATUS::COBWEBBED);

    const auto json = ToJson(save);
    // Each expected text spans several neighbouring keys, so it fails when a key is renamed, moved
    // or has another put between.
    EXPECT_THAT(json, HasSubstr(R"("Rooms":[{"ID":1,"Furniture":[{"ID":"F","Status":-1,"UnlockItem":[0,1,1]}],)"
                                R"("IsRecieveGift1":false,"IsRecieveGift2":false,"RoomID":"CH2_ROOM1","IsFinish":true,)"
                                R"("NumberFurnitureUnlock":1}],"IsFinish":true})"));
    // Unset texts are not all alike: userID is written as null, CurrentUnlockChest as an empty
    // string.
    EXPECT_THAT(json, HasSubstr(R"("userID":null,"CurrentUnlockChest":"","PlayerTier":0)"));
    EXPECT_THAT(json, HasSubstr(R"("IAPShopSlot":[0,0,1],"BattlePassData":{"BPLevel":1,"BPEXP":0,"ClaimedDatas":[]})"));
    EXPECT_THAT(json, HasSubstr(R"("Point":{"X":3,"Y":7})"));
    // An empty list of drops is written as null, while the empty ClaimedDatas above is written as
    // [].
    EXPECT_THAT(json, HasSubstr(R"("ITEM_STATUS":2,"DropItemPoint":null,"Stack":0)"));
    EXPECT_THAT(json, HasSubstr(R"("ShopBoxBuyTime":null,)"));
    EXPECT_EQ(ToJson(ToolHelper::CloneJson(save)), json);
}

TEST(Save, GapsAndTrailingBytesAreTolerated) {
    HeadlessGame game;
    const auto json =
        R"({"Gold":7,"Unknown":1,"DoneTasks":null,"IIDOnBoard":[null],"IAPData":{"SaleOfTheDayPack":[]}})";
    // The JSON has an unknown key, a null in place of a list, a null item and no Gem. The bytes
    // after the string record must be ignored.
    const auto save = DecodeSave(WriteNrbfString(XOROperator(json, "hmx")) + "the tail of an older file", "hmx");
    ASSERT_TRUE(save) << save.Error();
    EXPECT_EQ(save->Gold, 7);
    // A key that the file lacks keeps the value of a fresh record.
    EXPECT_EQ(save->Gem, 100);
    // The null entry is dropped on reading, so code that walks the board meets no null item from
    // it.
    EXPECT_TRUE(save->IIDOnBoard.empty());
}

TEST(Save, EachUnreadableFileIsKeptAside) {
    HeadlessGame game;
    // Three stages of reading fail in turn: bytes that are no message, a sound message whose JSON
    // is only null, and a real save cut off after 200 bytes.
    const std::vector<std::string> damaged{"rubbish", WriteNrbfString(XOROperator("null", "hmx")),
                                           EncodeSave(GameData(), "hmx").substr(0, 200)};
    for (const auto& bytes : damaged) {
        ASSERT_TRUE(WriteFile(SavePath(), bytes));
        game.Start();
        game.WaitForScene("Login");
        // The game starts afresh instead of stopping, and its new save already stands in place of
        // the damaged one.
        EXPECT_EQ(ReadSave().Gold, 100);
        // The run has to end before the next damaged file is planted, or the running game could
        // write over it.
        game.Kill();
    }
    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(platform::Files().DataFolder())) {
        // The copies share the prefix data.dat. and differ in what follows. Finding all three
        // contents shows that a later copy does not replace an earlier one. Folder order is
        // unspecified, so they are compared without regard to order.
        if (file.path().filename().string().starts_with("data.dat.")) kept.push_back(*ReadFile(file.path()));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST(Save, AnUnreadableFileThatWillNotMoveIsNotOverwritten) {
    HeadlessGame game;
    // A folder cannot be read as a save, nor be renamed onto a link.
    std::filesystem::create_directories(SavePath());
    // The link takes the name under which the file would be set aside, so the move fails and the
    // game has to run on without it.
    std::filesystem::create_symlink("nowhere", SavePath() + ".damaged");
    game.Start();
    game.WaitForScene("Login");
    EXPECT_TRUE(game.log.Has("cannot set aside"));

    // remove deletes a folder only when it is empty, so this also shows that nothing was put
    // inside. With a plain file in its place the move can succeed.
    std::filesystem::remove(SavePath());
    ASSERT_TRUE(WriteFile(SavePath(), "a year of play"));
    DataController::Instance().SaveData(false);
    // The failed move is still owed: the next save first sets aside what now lies there and only
    // then writes its own file. Were the debt forgotten after the start, this text would be
    // overwritten.
    EXPECT_EQ(ReadFile(SavePath() + ".damaged").ValueOr(""), "a year of play");
    EXPECT_EQ(ReadSave().Gold, 100);
}

// A write reuses the room of the last one, which may have been longer: the file and the JSON that is pushed hold this
// save alone.
TEST(Save, EachWriteHoldsItsOwnSaveWhateverTheLastHeld) {
    HeadlessGame game;
    GameData save = PreparedSave();
    for (int i = 0; i < 200; ++i) save.ListItemInQueue.push_back(NewItem("3_1_1"));
    StartManagersOnly(game, save);
    auto& data = DataController::Instance();
    const std::string key = platform::Settings().String("saveKey");
    // The queue shrinks from 200 to 3 to 0 and then grows to 40. Bytes left over from a longer
    // write would show after the first steps, and lost room after the last. Growing fills the new
    // places with pointers to one and the same item.
    for (const std::size_t queued : {200U, 3U, 0U, 40U}) {
        data.GetGameData().ListItemInQueue.resize(queued, NewItem("20_4_2"));
        // WriteSaveFile returns the JSON it wrote, which is compared with one made from scratch.
        EXPECT_EQ(data.WriteSaveFile(), ToJson(data.GetGameData())) << queued;
        // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
        EXPECT_TRUE(*ReadFile(SavePath()) == EncodeSave(data.GetGameData(), key)) << queued;
    }
}

// A write takes the text and the image of each item that still matches the last write, and writes the rest afresh:
// whatever changed, deep in one item or in the order of the list, what it gives is what a whole write gives.
TEST(Save, AWriteTakesFromTheLastOnlyTheItemsThatAreAsItLeftThem) {
    HeadlessGame game;
    // The save holds 41 items: ten on the board, thirty in the queue and one in the event's queue.
    // Queue index 15 is therefore the item made with i = 25.
    const auto make = [] {
        GameData save;
        for (int i = 0; i < 40; ++i) {
            // The cases that change a cell use board index 4. As 4 does not divide by three, that
            // item has one; index 3 would have none to change.
            auto item =
                NewItem(i % 2 ? "3_1_1" : "1_2_4", i % 3 ? std::optional(Point::FromArrayIndex(i)) : std::nullopt);
            item->DropItemPoint = {{"1_1_1", "4"}, {"2_1_1", std::to_string(i)}};
            item->Type8SlotIDs = {"1023_1_2"};
            (i < 10 ? save.IIDOnBoard : save.ListItemInQueue).push_back(item);
        }
        save.CurrentGameEvent = std::make_shared<GameDataEvent>();
        save.CurrentGameEvent->ListItemInQueue = {NewItem("1011_1_1")};
        return save;
    };
    const auto queued = [](GameData& save, int at) -> IngameItemData& { return *save.ListItemInQueue[at]; };
    // Most cases change one item, so 40 of 41 are kept. Some would slip past a careless
    // comparison: -0.0 equals 0.0 as a value and differs only in its bits, and the instance id
    // changes one character without changing its length.
    const struct {
        const char* change;
        std::function<void(GameData&)> make;
        // How many items of the changed save are taken from the last write. It need not be 41 or
        // fewer: with one item in two lists, its text serves twice and 42 are kept. After an
        // insertion the 41 old items are kept and only the new one is written; after a swap all
        // are kept, so an item is found again even away from its old place.
        std::size_t kept;
    } cases[] = {
        {"nothing", [](GameData&) {}, 41},
        {"a pity counter deep in a queued item", [&](GameData& s) { queued(s, 15).DropItemPoint[1].Value = "x"; }, 40},
        {"the id", [&](GameData& s) { queued(s, 15).ID = "3_1_2"; }, 40},
        {"the instance id, in place", [&](GameData& s) { queued(s, 15).InstanceID[31] ^= 1; }, 40},
        {"the cell", [&](GameData& s) { s.IIDOnBoard[4]->Point->Y += 1; }, 40},
        {"no cell", [&](GameData& s) { s.IIDOnBoard[4]->Point.reset(); }, 40},
        {"the status", [&](GameData& s) { queued(s, 15).ITEM_STATUS = ITEM_STATUS::COBWEBBED; }, 40},
        {"a time stamp by its sign", [&](GameData& s) { queued(s, 15).BubbleTimeStamp = -0.0; }, 40},
        {"a recipe slot", [&](GameData& s) { queued(s, 15).Type8SlotIDs[0] = "1023_1_3"; }, 40},
        {"an emptied list", [&](GameData& s) { queued(s, 15).Type8SlotIDs.clear(); }, 40},
        {"an item of the event", [](GameData& s) { s.CurrentGameEvent->ListItemInQueue[0]->Stack = 3; }, 40},
        {"the whole item, in its place", [&](GameData& s) { queued(s, 15) = IngameItemData("20_4_2"); }, 40},
        {"an item added in the middle",
         [](GameData& s) { s.ListItemInQueue.insert(s.ListItemInQueue.begin() + 15, NewItem("20_4_2")); }, 41},
        {"an item removed from the middle",
         [](GameData& s) { s.ListItemInQueue.erase(s.ListItemInQueue.begin() + 15); }, 40},
        {"two items swapped", [](GameData& s) { std::swap(s.ListItemInQueue[3], s.ListItemInQueue[25]); }, 41},
        {"an item moved to the board",
         [](GameData& s) {
             // Pushed onto the board before it leaves the queue, so a list holds the item
             // throughout.
             s.IIDOnBoard.push_back(s.ListItemInQueue.back());
             s.ListItemInQueue.pop_back();
         },
         41},
        {"an item in two lists", [](GameData& s) { s.IIDInInventory.push_back(s.ListItemInQueue[0]); }, 42},
        {"the list around them", [](GameData& s) { s.Gold += 1; }, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        GameData save = make();
        // A new JsonRewrite for each case has no last write, so its first Write produces
        // everything and its output can be held against the plain functions.
        JsonRewrite rewrite;
        rewrite.Write(save);
        std::string before;
        AppendImage(before, save);
        ASSERT_EQ(rewrite.Image(), before);
        ASSERT_EQ(rewrite.Json(), ToJson(save));

        c.make(save);
        std::string after;
        AppendImage(after, save);
        // The case is recognised by its text, so the entry called nothing must keep that name. All
        // others must fail to match the old image, also those that only move items about.
        EXPECT_EQ(MatchesImage(save, before), std::string_view(c.change) == "nothing");
        rewrite.Write(save);
        EXPECT_EQ(rewrite.Json(), ToJson(save));
        EXPECT_EQ(rewrite.Image(), after);
        EXPECT_EQ(rewrite.Kept(), c.kept);
        // And once more, from a write that took some and wrote others: now it takes all.
        rewrite.Write(save);
        EXPECT_EQ(rewrite.Json(), ToJson(save));
        // The total is counted over the four lists that the cases use, as the number of items
        // differs between them.
        EXPECT_EQ(rewrite.Kept(), save.IIDOnBoard.size() + save.IIDInInventory.size() + save.ListItemInQueue.size() +
                                      save.CurrentGameEvent->ListItemInQueue.size());
    }
}

// An item's image takes its numbers as one run of bytes: a change to any field, the first and the last of the run too,
// tells it from the image of the item as it was.
TEST(Save, AnItemsImageTellsAChangeOfEachOfItsFields) {
    HeadlessGame game;
    const auto make = [] {
        // Every list is filled and the numbers set here are not zero, so that emptying a list,
        // dropping the cell or setting a number to 0 is a real change.
        auto item = NewItem("1_2_4", Point{2, 5});
        item->DropItemPoint = {{"1_1_1", "4"}};
        item->SubTypeDropPoint = {{"3_1_1", "2"}};
        item->Type8SlotIDs = {"1023_1_2"};
        item->DropItemTimeStamp = 1.5;
        item->SubTypeDropTimeStamp = 2.5;
        item->BubbleTimeStamp = 3.5;
        item->InInventoryTimeStamp = 4.5;
        item->Stack = item->CurrentItemCandrop = item->StackSubType = item->CurrentSubTypeItemCandrop = 1;
        return item;
    };
    // Each entry changes one field by little. The step from 3.5 to 3.5000001 is less than half of
    // what a float can tell apart there, about 2.4e-7, so it would vanish if the stamp were
    // narrowed to float.
    const std::vector<std::pair<const char*, std::function<void(IngameItemData&)>>> changes = {
        {"ID", [](IngameItemData& i) { i.ID = "1_2_5"; }},
        {"Point", [](IngameItemData& i) { i.Point->X = 3; }},
        {"Point.Y", [](IngameItemData& i) { i.Point->Y = 6; }},
        {"no Point", [](IngameItemData& i) { i.Point.reset(); }},
        {"InstanceID", [](IngameItemData& i) { i.InstanceID[0] ^= 1; }},
        {"ITEM_STATUS", [](IngameItemData& i) { i.ITEM_STATUS = ITEM_STATUS::COBWEBBED; }},
        {"DropItemPoint", [](IngameItemData& i) { i.DropItemPoint[0].Value = "3"; }},
        {"no DropItemPoint", [](IngameItemData& i) { i.DropItemPoint.clear(); }},
        {"Stack", [](IngameItemData& i) { i.Stack = 0; }},
        {"CurrentItemCandrop", [](IngameItemData& i) { i.CurrentItemCandrop = 2; }},
        {"DropItemTimeStamp", [](IngameItemData& i) { i.DropItemTimeStamp = 1.25; }},
        {"SubTypeDropPoint", [](IngameItemData& i) { i.SubTypeDropPoint[0].Key = "3_1_2"; }},
        {"StackSubType", [](IngameItemData& i) { i.StackSubType = -1; }},
        {"SubTypeDropTimeStamp", [](IngameItemData& i) { i.SubTypeDropTimeStamp = -2.5; }},
        {"CurrentSubTypeItemCandrop", [](IngameItemData& i) { i.CurrentSubTypeItemCandrop = 1 << 30; }},
        {"BubbleTimeStamp", [](IngameItemData& i) { i.BubbleTimeStamp = 3.5000001; }},
        {"InInventoryTimeStamp", [](IngameItemData& i) { i.InInventoryTimeStamp = 0; }},
        {"UnlockStart", [](IngameItemData& i) { i.UnlockStart = UnlockState::Unlocked; }},
        {"Type8SlotIDs", [](IngameItemData& i) { i.Type8SlotIDs.push_back(""); }},
    };
    for (const auto& [field, change] : changes) {
        SCOPED_TRACE(field);
        GameData save;
        // The item that changes stands between two that do not, so the image has to be told apart
        // in the middle of a list.
        save.ListItemInQueue = {NewItem("3_1_1"), make(), NewItem("3_1_1")};
        std::string image;
        AppendImage(image, save);
        ASSERT_TRUE(MatchesImage(save, image));
        const std::string json = ToJson(save);
        change(*save.ListItemInQueue[1]);
        // The change must show in the JSON first. If it did not, the case would say nothing about
        // the image.
        ASSERT_NE(ToJson(save), json);
        EXPECT_FALSE(MatchesImage(save, image));
        JsonRewrite rewrite;
        // The change above was made in place, so a newly made item takes over and the first write
        // of the rewriter sees the unchanged state.
        save.ListItemInQueue[1] = make();
        rewrite.Write(save);
        change(*save.ListItemInQueue[1]);
        rewrite.Write(save);
        EXPECT_EQ(rewrite.Json(), ToJson(save));
        // Only the two neighbours are kept; the changed item is written anew.
        EXPECT_EQ(rewrite.Kept(), 2U);
    }
}

// A change anywhere in a house tells its record from the image of the one before, and writes as the record reads.
TEST(Save, AHousesImageTellsAChangeOfEachOfItsFields) {
    HeadlessGame game;
    const auto make = [] {
        GameData save;
        InGameDecoHouse& house = save.GameDecoHouses.emplace_back();
        house.ID = 1;
        house.HouseID = "house_1";
        // Two rooms with three pieces each, whose Status runs from -1 to 1. Only the middle piece
        // has an UnlockItem, so both empty and filled lists go into the image.
        for (int room = 0; room < 2; ++room) {
            InGameDecoRoom& made = house.Rooms.emplace_back();
            made.ID = room;
            made.RoomID = fmt::format("room_{}", room);
            for (int piece = 0; piece < 3; ++piece) {
                made.Furniture.push_back({.ID = fmt::format("f_{}_{}", room, piece), .Status = piece - 1});
            }
            made.Furniture[1].UnlockItem = {0, 2};
        }
        return save;
    };
    const std::pair<const char*, std::function<void(InGameDecoHouse&)>> changes[] = {
        {"house ID", [](InGameDecoHouse& h) { h.ID = 2; }},
        {"HouseID", [](InGameDecoHouse& h) { h.HouseID = "house_2"; }},
        {"room ID", [](InGameDecoHouse& h) { h.Rooms[1].ID = 5; }},
        {"RoomID", [](InGameDecoHouse& h) { h.Rooms[0].RoomID = "room_9"; }},
        {"a gift", [](InGameDecoHouse& h) { h.Rooms[1].IsRecieveGift2 = true; }},
        {"a room more", [](InGameDecoHouse& h) { h.Rooms.emplace_back(); }},
        {"furniture ID", [](InGameDecoHouse& h) { h.Rooms[1].Furniture[2].ID = "g"; }},
        {"Status", [](InGameDecoHouse& h) { h.Rooms[0].Furniture[0].Status = 3; }},
        {"UnlockItem", [](InGameDecoHouse& h) { h.Rooms[1].Furniture[1].UnlockItem.push_back(3); }},
        {"a piece less", [](InGameDecoHouse& h) { h.Rooms[0].Furniture.pop_back(); }},
    };
    for (const auto& [field, change] : changes) {
        SCOPED_TRACE(field);
        GameData save = make();
        JsonRewrite rewrite;
        rewrite.Write(save);
        ASSERT_EQ(rewrite.Json(), ToJson(save));
        // An own copy, because the next Write gives the rewriter another image while this one is
        // still needed for comparison.
        const std::string image(rewrite.Image());
        ASSERT_TRUE(MatchesImage(save, image));
        change(save.GameDecoHouses[0]);
        EXPECT_FALSE(MatchesImage(save, image));
        rewrite.Write(save);
        EXPECT_EQ(rewrite.Json(), ToJson(save));
        // Reading the text back and writing it again shows that the pieced-together JSON parses
        // and has lost nothing.
        const auto read = FromJson<GameData>(rewrite.Json());
        ASSERT_TRUE(read);
        EXPECT_EQ(ToJson(*read), ToJson(save));
    }
}

TEST(Save, AWriteThatFailsHalfwayLeavesTheOldFileAndTheNextOneTriesAgain) {
    HeadlessGame game;
    StartManagersOnly(game, PreparedSave());
    auto& data = DataController::Instance();
    const auto before = *ReadFile(SavePath());
    // The gold changes only in memory here; the file still has the old amount until a save
    // succeeds.
    data.AddGold(5, false);
    {
        // The disk is full only within these braces. Leaving them gives the space back, so the
        // second SaveData can succeed.
        const FullDisk full;
        data.SaveData(false);
    }
    EXPECT_TRUE(game.log.Has("cannot be saved"));
    // The file must be the old one byte for byte, neither cut short nor partly new.
    EXPECT_TRUE(*ReadFile(SavePath()) == before);

    data.SaveData(false);
    // The failed save did not undo the change in memory, so the retry writes the 105.
    EXPECT_EQ(ReadSave().Gold, 105);
}

TEST(Save, EnergyRegeneratesWhileAway) {
    // A thousand seconds give 8 points, up to 100. A hundred seconds give none and leave the stamp
    // alone, so time towards the next point is not lost. A stamp in the future takes the same 8
    // points away, not below 0, and is reported. Energy above the limit, as the 250, is neither
    // raised, lowered nor reported.
    const struct {
        int before;
        double away;
        int after;
        bool restamped, cheated;
    } cases[] = {{90, 1000, 98, true, false},  {99, 36000, 100, true, false}, {50, 100, 50, false, false},
                 {50, -1000, 42, false, true}, {3, -1000, 0, false, true},    {250, -1000, 250, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " after " << c.away);
        HeadlessGame game;
        GameData save = PreparedSave();
        save.Energy = c.before;
        // Moving the stamp back is the same as having been away. A negative value puts it in the
        // future, as if the clock had been turned back.
        save.EnergyTimeStamp -= c.away;
        StartManagersOnly(game, save);
        const auto& loaded = DataController::Instance().GetGameData();
        EXPECT_EQ(loaded.Energy, c.after);
        EXPECT_EQ(loaded.EnergyTimeStamp, c.restamped ? GameClock() : save.EnergyTimeStamp);
        // The count is compared with a bool, so the event must be sent exactly once or not at all.
        EXPECT_EQ(game.analytics.Count("user_using_cheat_time"), c.cheated);
    }
}

TEST(Save, MisplacedItemsFindACellAtLoad) {
    HeadlessGame game;
    GameData save = PreparedSave();
    save.CurrentGameEvent = std::make_shared<GameDataEvent>();
    // One cell lies past the far edges of the board and the other before its first column, one in
    // the player's save and one in the event's.
    Put(save, "3_1_1", {9, 9});
    Put(*save.CurrentGameEvent, "3_1_1", {-1, 0});
    StartManagersOnly(game, save);
    const auto& loaded = DataController::Instance().GetGameData();
    // at(0) throws if the list is empty, so an item that was thrown away instead of moved fails as
    // well.
    EXPECT_TRUE(loaded.IIDOnBoard.at(0)->Point->IsOnBoard());
    EXPECT_TRUE(loaded.CurrentGameEvent->IIDOnBoard.at(0)->Point->IsOnBoard());
}

}  // namespace
}  // namespace dwellmix
