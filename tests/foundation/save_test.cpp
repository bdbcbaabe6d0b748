#include <gmock/gmock.h>

#include <filesystem>

#include "foundation/clock/global_timer.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/save_file.h"
#include "foundation/toolkit/clone.h"
#include "platform/files.h"
#include "platform/nrbf.h"
#include "tests/support/full_disk.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {
namespace {

using testing::HasSubstr;

std::string Utf8(const std::u16string& text) {
    return std::filesystem::path(text).string();
}

std::string SavePath() {
    return platform::Files().DataPath("data.dat");
}

TEST(Scrambling, WorksOnUtf16Units) {
    const std::u16string text = u"{\"é\":\"Việt 家\U0001F3E0x\U0010FFFD\U00010000\U0002F800\"}";
    for (const std::string key : {"hmx", "abc", "z"}) {
        std::u16string scrambled = text;
        for (std::size_t i = 0; i < text.size(); ++i) scrambled[i] ^= char16_t(key[i % key.size()]);
        EXPECT_EQ(XOROperator(Utf8(text), key), Utf8(scrambled));
        EXPECT_EQ(XOROperator(Utf8(scrambled), key), Utf8(text));
    }
}

TEST(Save, ANewGameIsWrittenAtOnceAndComesBack) {
    HeadlessGame game;
    game.Start();
    game.WaitForScene("Login");

    const GameData save = ReadSave();
    EXPECT_EQ(std::tuple(save.Energy, save.Gold, save.Gem, save.Level), std::tuple(100, 100, 100, 1));
    ASSERT_EQ(save.IIDInInventory.size(), 2U);
    EXPECT_EQ(save.IIDInInventory[1]->ID, "36_4_2");
    EXPECT_THAT(save.CurrentTasks, testing::ElementsAre("0_1_1"));
    EXPECT_EQ(save.IAPData.ShopItemDatas.size(), 6U);
    ASSERT_FALSE(save.IIDOnBoard.empty());
    EXPECT_THAT(save.IIDOnBoard[0]->InstanceID, testing::MatchesRegex("[0-9a-f]{32}"));

    game.Restart(60);
    game.WaitForScene("Login");
    EXPECT_EQ(ToJson(DataController::Instance().GetGameData()), ToJson(save));
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(Save, NestedRecordsKeepTheirKeysAndOrder) {
    HeadlessGame game;
    GameData save;
    save.GetInGameDecoHouse(2, nullptr).GetInGameDecoRoom(1, nullptr).GetFurniture("F").UnlockItem = {0, 1, 1};
    save.CurrentGameSeasonEvent = std::make_shared<GameDataEvent>();
    save.CurrentGameSeasonEvent->AddIAPShopSlot(2);
    save.IAPData.BuyedDailyOfferPack = {false, true};
    Put(*save.CurrentGameSeasonEvent, "1_1_1", {3, 7}, ITEM_STATUS::COBWEBBED);

    const auto json = ToJson(save);
    EXPECT_THAT(json, HasSubstr(R"("Rooms":[{"ID":1,"Furniture":[{"ID":"F","Status":-1,"UnlockItem":[0,1,1]}],)"
                                R"("IsRecieveGift1":false,"IsRecieveGift2":false,"RoomID":"CH2_ROOM1","IsFinish":true,)"
                                R"("NumberFurnitureUnlock":1}],"IsFinish":true})"));
    EXPECT_THAT(json, HasSubstr(R"("userID":null,"CurrentUnlockChest":"","PlayerTier":0)"));
    EXPECT_THAT(json, HasSubstr(R"("IAPShopSlot":[0,0,1],"BattlePassData":{"BPLevel":1,"BPEXP":0,"ClaimedDatas":[]})"));
    EXPECT_THAT(json, HasSubstr(R"("Point":{"X":3,"Y":7})"));
    EXPECT_THAT(json, HasSubstr(R"("ITEM_STATUS":2,"DropItemPoint":null,"Stack":0)"));
    EXPECT_THAT(json, HasSubstr(R"("ShopBoxBuyTime":null,)"));
    EXPECT_EQ(ToJson(ToolHelper::CloneJson(save)), json);
}

TEST(Save, GapsAndTrailingBytesAreTolerated) {
    HeadlessGame game;
    const auto json =
        R"({"Gold":7,"Unknown":1,"DoneTasks":null,"IIDOnBoard":[null],"IAPData":{"SaleOfTheDayPack":[]}})";
    const auto save = DecodeSave(WriteNrbfString(XOROperator(json, "hmx")) + "the tail of an older file", "hmx");
    ASSERT_TRUE(save) << save.Error();
    EXPECT_EQ(save->Gold, 7);
    EXPECT_EQ(save->Gem, 100);
    EXPECT_TRUE(save->IIDOnBoard.empty());
}

TEST(Save, EachUnreadableFileIsKeptAside) {
    HeadlessGame game;
    const std::vector<std::string> damaged{"rubbish", WriteNrbfString(XOROperator("null", "hmx")),
                                           EncodeSave(GameData(), "hmx").substr(0, 200)};
    for (const auto& bytes : damaged) {
        ASSERT_TRUE(WriteFile(SavePath(), bytes));
        game.Start();
        game.WaitForScene("Login");
        EXPECT_EQ(ReadSave().Gold, 100);
        game.Kill();
    }
    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(platform::Files().DataFolder())) {
        if (file.path().filename().string().starts_with("data.dat.")) kept.push_back(*ReadFile(file.path()));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST(Save, AnUnreadableFileThatWillNotMoveIsNotOverwritten) {
    HeadlessGame game;
    // A folder cannot be read as a save, nor be renamed onto a link.
    std::filesystem::create_directories(SavePath());
    std::filesystem::create_symlink("nowhere", SavePath() + ".damaged");
    game.Start();
    game.WaitForScene("Login");
    EXPECT_TRUE(game.log.Has("cannot set aside"));

    std::filesystem::remove(SavePath());
    ASSERT_TRUE(WriteFile(SavePath(), "a year of play"));
    DataController::Instance().SaveData(false);
    EXPECT_EQ(ReadFile(SavePath() + ".damaged").ValueOr(""), "a year of play");
    EXPECT_EQ(ReadSave().Gold, 100);
}

TEST(Save, AWriteThatFailsHalfwayLeavesTheOldFileAndTheNextOneTriesAgain) {
    HeadlessGame game;
    StartManagersOnly(game, PreparedSave());
    auto& data = DataController::Instance();
    const auto before = *ReadFile(SavePath());
    data.AddGold(5, false);
    {
        const FullDisk full;
        data.SaveData(false);
    }
    EXPECT_TRUE(game.log.Has("cannot be saved"));
    EXPECT_TRUE(*ReadFile(SavePath()) == before);

    data.SaveData(false);
    EXPECT_EQ(ReadSave().Gold, 105);
}

TEST(Save, EnergyRegeneratesWhileAway) {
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
        save.EnergyTimeStamp -= c.away;
        StartManagersOnly(game, save);
        const auto& loaded = DataController::Instance().GetGameData();
        EXPECT_EQ(loaded.Energy, c.after);
        EXPECT_EQ(loaded.EnergyTimeStamp, c.restamped ? GameClock() : save.EnergyTimeStamp);
        EXPECT_EQ(game.analytics.Count("user_using_cheat_time"), c.cheated);
    }
}

TEST(Save, MisplacedItemsFindACellAtLoad) {
    HeadlessGame game;
    GameData save = PreparedSave();
    save.CurrentGameEvent = std::make_shared<GameDataEvent>();
    Put(save, "3_1_1", {9, 9});
    Put(*save.CurrentGameEvent, "3_1_1", {-1, 0});
    StartManagersOnly(game, save);
    const auto& loaded = DataController::Instance().GetGameData();
    EXPECT_TRUE(loaded.IIDOnBoard.at(0)->Point->IsOnBoard());
    EXPECT_TRUE(loaded.CurrentGameEvent->IIDOnBoard.at(0)->Point->IsOnBoard());
}

}  // namespace
}  // namespace dwellmix
