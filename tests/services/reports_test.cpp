/*
 * Covers what the game tells its log server and what it accepts from the gift code server. The
 * report tests call the tracking methods or make purchases, then read the recorded requests. The
 * gift tests go from parsing a reply on its own to entering a code in the panels and being paid.
 * All of them use a scripted network whose delays, failures and replies are set before the step
 * that needs them.
 */
#include <gmock/gmock.h>

#include "foundation/store/data_controller.h"
#include "platform/purchasing.h"
#include "services/reports/api_controller.h"
#include "services/reports/gift_code.h"
#include "services/reports/report_records.h"
#include "tests/services/account/account_game.h"
#include "tests/services/shop/shop_game.h"

namespace dwellmix {
namespace {

using testing::HasSubstr;

TEST(Reports, ReachTheLogServerWithTheirKeysInOrder) {
    AccountGame game;
    game.SetSettings(R"({"logServerUrl": "https://log.example", "applicationKey": "abc"})");
    game.device.appVersion = "1.2";
    game.StartWith(AccountGame::SaveAfter("", 100));
    APIController& api = APIController::Instance();
    // Looks only at the latest request to the log host, so it must be called right after the
    // report it checks.
    const auto expectSent = [&](const char* path, std::string_view before, std::string_view after) {
        const HttpRequest request = game.network.Requests("log.example").back();
        EXPECT_EQ(request.url, std::string("https://log.example/api/user/") + path);
        // The whole body is compared as text, so a changed order of keys fails even if the values
        // are right. The two gaps take the keys before and after the shared block, and doubled
        // braces stand for single ones.
        EXPECT_EQ(request.body, fmt::format(R"({{{},"appId":"abc","deviceId":"headless-device","version":"1.2",)"
                                            R"("os":"2","deviceName":"Headless","facebookId":"null",)"
                                            R"("firebaseId":"null"{}}})",
                                            before, after));
    };
    // No tracking method has been called yet: this report was sent by the start of the game
    // itself.
    expectSent("event", R"("name":"ta_0_1_1","value":"tastart")", R"(,"iapType":0)");
    api.IAPTracking("pack", "iapfailed", 4);
    expectSent("event", R"("name":"pack")", R"(,"iapType":0,"value":"iapfailed","num":4)");
    // Here the value comes before the name, while a purchase puts it after the shared block. Each
    // kind of report has its own order.
    api.DecorTracking("sofa");
    expectSent("event", R"("value":"complete","name":"sofa")", R"(,"iapType":0)");
    api.DownloadAssetTracking("room", "done");
    expectSent("event", R"("value":"done","name":"room")", R"(,"iapType":0)");
    // The quotes inside the text must reach the server escaped, or the body would not be valid
    // JSON.
    api.LogEvent("note", "a \"b\"");
    expectSent("log", R"("log":"a \"b\"","name":"note")", R"(,"iapType":0)");
    api.ScreenTracking("shop");
    // Screen and ad reports carry no iapType, so nothing follows the shared block.
    expectSent("trackscreen", R"("screenName":"shop")", "");
    api.AdsTracking(1, 2, "video");
    expectSent("trackads", R"("nw":1,"state":2,"name":"video")", "");

    const std::string user = AccountGame::UserId(LoginType::Facebook);
    AccountGame::PutInCloud(game.server, user, PreparedSave());
    game.LogIn(LoginType::Facebook);
    // Cleared after the login, whose own requests would otherwise spoil the count of one below.
    game.network.ClearRequests();
    game.network.Fail("log.example");
    api.ScreenTracking("home");
    game.Settle();
    ASSERT_EQ(game.network.Requests().size(), 1U) << "a lost report is not sent again";
    // One user id now fills both fields, which held the word null before the login.
    EXPECT_THAT(game.network.Requests()[0].body,
                HasSubstr(fmt::format(R"("facebookId":"{0}","firebaseId":"{0}")", user)));
    EXPECT_TRUE(game.log.Has("Error : "));
}

TEST(Reports, APurchaseIsReportedAsItStartsAndAsItEnds) {
    ShopGame game;
    game.Browse("Coins");
    game.network.ClearRequests();
    game.Purchase("coin1");
    game.Run(8);
    game.Purchase("coin1", "Fail");
    using Step = std::pair<std::string, int>;
    std::vector<Step> reported;
    for (const HttpRequest& request : game.network.Requests(URL::LevelURL)) {
        // Reports of other kinds may go to the same address, so a body that does not parse or
        // names another product is passed over.
        const auto record = FromJson<APIInAppTracking>(request.body);
        if (record && record->name == "vantoro.dwellmix.coin1") reported.emplace_back(record->value, record->num);
    }
    // A start and a success report the number 0, while a failure reports its reason as a number.
    EXPECT_THAT(reported, testing::ElementsAre(Step("iapstart", 0), Step("iapsuccess", 0), Step("iapstart", 0),
                                               Step("iapfailed", int(PurchaseFailure::Declined))));
}

TEST(GiftCode, OnlyASoundReplyGrantsAndOnlyItsSoundEntries) {
    HeadlessGame game;
    // The parser checks gifts against the item tables, so the managers must have loaded them, but
    // no scene is needed.
    StartManagersOnly(game, PreparedSave());
    const auto read = [](std::string_view body) {
        return ReadGiftReply(body, DataController::Instance().ItemDataBases);
    };

    // These range from text that is no JSON to replies with no usable gift. The last has a
    // perfectly good gift but lacks the code, and that alone is enough to refuse it.
    for (const char* body : {"<html>", "null", "[]", R"({"code":0})", R"({"code":1})", R"({"code":1,"result":{}})",
                             R"({"code":0,"result":null})", R"({"code":0,"result":{"gift":[{"Key":"?"}]}})",
                             R"({"result":{"gift":[{"Key":"20_4_1","Value":"5"}]}})"}) {
        EXPECT_EQ(read(body).Error(), Translate("txt_gift_code_error")) << body;
    }
    // A message from the server takes the place of the general error text.
    EXPECT_EQ(read(R"({"code":1,"result":{"message":"Expired"}})").Error(), "Expired");
    // Two of the eight entries survive, in their order. The null, the bare number, the key that is
    // a list, the unknown item, the negative amount and the amount in words are dropped, while the
    // plain number 7 is accepted and becomes text.
    EXPECT_EQ(read(R"({"code":0,"result":{"gift":[null, 3, {"Key":[]}, {"Key":"77_1_1","Value":"1"},
        {"Key":"35_4_1","Value":"-5"}, {"Key":"35_4_1","Value":"many"}, {"Key":"20_4_1","Value":7},
        {"Key":"1_2_4","Value":"1"}]}})")
                  .ValueOr({}),
              (KeyValues{{"20_4_1", "7"}, {"1_2_4", "1"}}));
}

TEST(GiftCode, TheSampleCodeIsPaidOnceEvenWhenThePanelIsClosedFirst) {
    AccountGame game;
    StartAtHome(game, AccountGame::SaveAfter("0_1_3", 100));
    game.Settle();
    // Leaves the code typed but not sent, so that each caller can choose the button or the Enter
    // key.
    const auto enter = [&](const char* code) {
        game.Tap("Hud/Settings");
        game.Run(0.4);
        game.Tap("SettingPanel/GiftCode");
        game.Tap("GiftCodePanel/Code");
        game.Type(code);
    };

    enter("WELCOME");
    game.Run(0.5);
    game.Screenshot("gift_code");
    game.Tap("GiftCodePanel/Send");
    game.WaitFor("GiftCodePanel/Failure");
    EXPECT_TRUE(game.ShowsText("We don't know this code."));
    game.Screenshot("gift_code_refused");
    EXPECT_TRUE(game.IsShown("SettingPanel")) << "a refused code";
    game.Tap("GiftCodePanel/Retry");
    game.Tap("GiftCodePanel/Code");
    // The refused text is still in the field, so these letters complete it to WELCOMEHOME.
    game.Type("HOME");

    // An empty reply must lead back to the entry field with the code kept, because the code is
    // sent again below without being retyped.
    game.network.Reply("giftcode", "");
    game.Tap("GiftCodePanel/Send");
    game.Run(1);
    EXPECT_TRUE(game.IsShown("GiftCodePanel/Entry")) << "an empty reply";

    game.network.ClearScripts();
    // Two seconds of delay let the panel be closed before the answer comes.
    game.network.latency = 2;
    game.Tap("GiftCodePanel/Send");
    game.Tap("GiftCodePanel/Close");
    game.WaitFor("RewardPanel");
    // Read from disk before the reward panel is claimed. The amount in memory after the claim is
    // the same 600, so the claim adds nothing more.
    EXPECT_EQ(ReadSave().Gold, 600) << "the server has spent the code, so the gifts are kept at once";
    game.Run(0.5);
    EXPECT_FALSE(game.IsShown("SettingPanel"));
    game.Screenshot("gift_code_paid");
    game.Tap("RewardPanel/Claim");
    game.Settle();
    EXPECT_EQ(DataController::Instance().Gold(), 600);
    EXPECT_EQ(DataController::Instance().GetGameData().ListItemInQueue.size(), 1U);

    enter("WELCOMEHOME");
    game.PressKey(Key::Enter);
    game.WaitFor("GiftCodePanel/Failure");
    EXPECT_TRUE(game.ShowsText("already been used"));
}

}  // namespace
}  // namespace dwellmix
