// The settings panel and the popups that it opens, played on the home screen.
#include <gmock/gmock.h>

#include "foundation/assets/audio_controller.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/stored_progress.h"
#include "foundation/widgets/base_panel.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/localisation.h"
#include "platform/scene/widgets/text.h"
#include "platform/scene/widgets/toggle.h"
#include "progression/ports.h"
#include "tests/support/home_screen.h"

namespace dwellmix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Expected both after a five-star rating and after a tap on the new version button.
constexpr char kStorePage[] = "market://details?id=com.vantoro.dwellmix";

// Plays the settings with no listeners bound in their place. The tests share one way in, Open,
// except where they need a save of their own, and reach the popups through Visit.
class SettingsTest : public testing::Test {
protected:
    void Open() {
        StartInRoom(game, PreparedSave("0_1_4"));
        OpenAgain();
    }
    void OpenAgain() { Visit("Hud/Settings"); }
    // The 0.4 s let the panel that the tap opens or closes finish moving. A plain game.Tap is
    // enough where nothing has to settle.
    void Visit(const char* button) {
        game.Tap(button);
        game.Run(0.4);
    }
    // What a test finds after this has come through storage, not from the memory of the earlier
    // run. The home screen has to be entered again, since a restart alone does not lead there.
    void Restart() {
        game.Restart();
        EnterHome(game);
        WaitForCurtains(game);
    }
    // More than a question: it asks for the prompt through the port, and when the answer is true
    // the prompt stays open for the caller to close.
    bool Prompts() {
        HomeSettings().OnOpenRateUs();
        game.Run(0.4);
        return game.IsShown("RateUs");
    }
    // Runs after each test, so a logged error fails even a test whose own checks have passed.
    void TearDown() override { EXPECT_THAT(game.log.errors, IsEmpty()); }

    HeadlessGame game;
};

TEST_F(SettingsTest, EachSwitchFlipsItsOwnSettingWhichOutlastsTheRun) {
    Open();
    game.Screenshot("settings");
    EXPECT_FALSE(game.IsShown("NewVersion"));
    EXPECT_EQ(game.TextOf("SettingPanel/Version"), "Ver " + game.device.appVersion);
    game.Tap("SettingPanel/Music");
    EXPECT_FALSE(AudioController::Instance().Music());
    // One switch must leave the other alone. After the restart both are tapped, which leaves them
    // the opposite way round.
    EXPECT_TRUE(AudioController::Instance().SFX());

    Restart();
    OpenAgain();
    EXPECT_TRUE(game.IsShown("Music/Off"));
    EXPECT_TRUE(game.IsShown("Sound/On"));
    game.Tap("SettingPanel/Music");
    game.Tap("SettingPanel/Sound");
    EXPECT_TRUE(AudioController::Instance().Music());
    EXPECT_FALSE(AudioController::Instance().SFX());
    Visit("SettingPanel/Close");
    EXPECT_FALSE(game.IsShown("SettingPanel"));
}

TEST_F(SettingsTest, ALanguageShowsAtOnceAndIsTheOnlyOneMarked) {
    // Gives the test three known texts to look for: one each for the language, the settings and
    // the Play button.
    game.SetPackaged("texts/Chinese.json", R"({"txt_language": "语言", "txt_settings": "设置", "txt_play": "开始"})");
    Open();
    Visit("SettingPanel/Language");
    // Gathers the names of all toggles that are on, so a second mark left on the old language
    // shows up too.
    const auto marked = [this] {
        std::vector<std::string> names;
        for (const Toggle* toggle : game.Find("LanguagesPanel").GetAllInChildren<Toggle>()) {
            if (toggle->IsOn()) names.push_back(toggle->Object().name);
        }
        return names;
    };
    EXPECT_THAT(marked(), ElementsAre("English"));
    EXPECT_TRUE(BasePanel::IsShowing(PanelType::LanguagesPanel));
    game.Screenshot("languages");

    // The second tap falls on the card that is already chosen. A plain toggle would go off, but
    // the language has to stay marked and in use. The strings only tell the two rounds apart when
    // a check fails.
    for (const char* tap : {"turns it on", "would turn it off"}) {
        game.Tap("LanguagesPanel/Chinese");
        EXPECT_THAT(marked(), ElementsAre("Chinese")) << tap;
        for (const char* text : {"语言", "设置", "开始"}) EXPECT_TRUE(game.ShowsText(text)) << text;
    }
    Visit("LanguagesPanel/Close");
    EXPECT_FALSE(game.Exists("LanguagesPanel"));
    EXPECT_FALSE(BasePanel::IsShowing(PanelType::LanguagesPanel));
    Restart();
    EXPECT_EQ(game.TextOf("Hud/Play"), "开始");
}

TEST_F(SettingsTest, EveryCardChoosesItsOwnLanguage) {
    Open();
    Visit("SettingPanel/Language");
    // Each as its speakers call it.
    EXPECT_EQ(game.TextOf("LanguagesPanel/Indonesian/Name"), "Bahasa Indonesia");
    EXPECT_EQ(game.TextOf("LanguagesPanel/Deutsche/Name"), "Deutsch");
    for (const LanguageInfo& language : AllLanguages()) {
        // Cards are found by the language's internal name, not by their caption: the card Deutsche
        // reads "Deutsch".
        game.Tap(fmt::format("LanguagesPanel/{}", language.name));
        EXPECT_EQ(platform::Localisation().CurrentLanguage().name, language.name);
    }
}

TEST_F(SettingsTest, NoLabelOfTheHomeScreenStaysInTheOldLanguage) {
    auto texts = *FromJson<std::map<std::string, std::string>>(*platform::Files().ReadPackaged("texts/English.json"));
    // Marks every English text and passes the result off as French. After the change to English, a
    // label that still carries the mark was not updated.
    for (auto& [key, text] : texts) text = "¤" + text;
    game.SetPackaged("texts/French.json", ToJson(texts));
    platform::Localisation().SetLanguage("French");
    GameData save = PreparedSave("0_1_20");
    // The item is tapped later on, so that whatever text this brings up is among the labels
    // checked.
    Put(save, "3_1_1", {0, 0});
    StartInRoom(game, save);
    GoToBoard(game);
    game.Tap("3_1_1");
    OpenAgain();
    Visit("SettingPanel/Language");
    // Without this, the loop below would also pass if the marked texts had never been in use.
    ASSERT_TRUE(game.ShowsText("¤"));

    game.Tap("LanguagesPanel/English");
    // Starts at the root of the stage, so labels outside the open panels are covered as well.
    for (const Text* label : game.GetStage().Root().GetAllInChildren<Text>()) {
        EXPECT_THAT(label->GetText(), testing::Not(testing::HasSubstr("¤"))) << label->Object().name;
    }
}

TEST_F(SettingsTest, TheAccountButtonsFollowTheLogin) {
    Open();
    const struct {
        LoginType type;
        bool logIn, mark, logOut;
    } cases[] = {{LoginType::None, true, false, false},
                 {LoginType::Declined, true, false, false},
                 {LoginType::Apple, false, false, true},
                 {LoginType::Facebook, false, true, true}};
    for (const auto& expected : cases) {
        // Closed and opened again for each case, so that the buttons are those of a panel opened
        // under the new login.
        Visit("SettingPanel/Close");
        StoreLoginType(expected.type);
        OpenAgain();
        EXPECT_EQ(game.IsShown("SettingPanel/LogIn"), expected.logIn) << int(expected.type);
        EXPECT_EQ(game.IsShown("SettingPanel/LoggedIn"), expected.mark) << int(expected.type);
        EXPECT_EQ(game.IsShown("SettingPanel/LogOut"), expected.logOut) << int(expected.type);
    }
    game.Screenshot("settings_logged_in");

    Visit("SettingPanel/LogOut");
    // Logging out loads the scene anew, so the settings can be opened again only once it is there
    // and the curtains have parted.
    game.WaitForScene("GamePlay");
    WaitForCurtains(game);
    EXPECT_FALSE(IsLoggedIn());
    OpenAgain();
    Visit("SettingPanel/LogIn");
    EXPECT_TRUE(game.ShowsText(Translate("txt_login_facebook")));
}

TEST_F(SettingsTest, BothMailsAreEncodedAndTellWhereTheyBegan) {
    // The space, the ampersand and the question mark have a meaning of their own in a link, so
    // they must arrive encoded: "A&B?" becomes A%26B%3F.
    game.device = {"id 1", "A&B?", "Linux", "1.0.0", "en"};
    game.SetSettings(R"({"supportAddress": "help@example.org"})");
    // The raw string leaves \n to the JSON parser, which turns it into a line break and so into
    // %0A. The é becomes its two UTF-8 bytes, %C3%A9, and the & must not start a new field.
    game.SetPackaged("texts/French.json", R"({"setting_contactus_detail": "é&cc=x\n"})");
    Open();
    platform::Localisation().SetLanguage("French");
    game.Tap("SettingPanel/Contact");
    // Saved between the two mails, so the first has nothing in the place of the user ID and the
    // second has "u".
    DataController::Instance().SaveUserID("u");
    Visit("SettingPanel/Rate");
    game.Tap("RateUs/Star3");
    Visit("RateUs/ContinueFeedback");
    game.Tap("Feedback/Send");
    game.Step();
    EXPECT_FALSE(game.Exists("Feedback"));
    const std::string start = "mailto:help@example.org?subject=Dwellmix%20Feedback_id_",
                      end = "&body=%C3%A9%26cc%3Dx%0A";
    // The separators tell where a mail began: ___ for the contact button, and ### for the feedback
    // panel, encoded as %23%23%23.
    EXPECT_THAT(game.urls.opened, ElementsAre(start + "___id%201___A%26B%3F___1.0.0" + end,
                                              start + "u%23%23%23id%201%23%23%23A%26B%3F%23%23%231.0.0" + end));
}

TEST_F(SettingsTest, WithoutAMailProgramBothMailsTellWhereToWrite) {
    game.SetSettings(R"({"supportAddress": "help@example.org"})");
    game.urls.isBare = true;
    Open();
    const std::string told = Translate("txt_no_mail_program", "help@example.org");
    game.Tap("SettingPanel/Contact");
    game.Run(0.4);
    EXPECT_TRUE(game.ShowsText(told));
    game.Screenshot("settings_no_mail");
    Visit("InformationPanel/Close");
    // Has to be gone before the second half, which looks for the same text.
    EXPECT_FALSE(game.ShowsText(told));

    Visit("SettingPanel/Rate");
    game.Tap("RateUs/Star3");
    Visit("RateUs/ContinueFeedback");
    game.Tap("Feedback/Send");
    game.Run(0.4);
    EXPECT_TRUE(game.ShowsText(told));
    // Counts the attempts, so both links are listed although no program took them.
    EXPECT_EQ(game.urls.opened.size(), 2U);
}

TEST_F(SettingsTest, ThePromptComesUntilARatingIsGiven) {
    Open();
    Visit("SettingPanel/Close");
    ASSERT_TRUE(Prompts());
    game.Screenshot("rate_us");
    // Asks again while the prompt is open. A single close must then leave none, so the second
    // request may not stack another.
    HomeSettings().OnOpenRateUs();
    Visit("RateUs/Close");
    EXPECT_FALSE(game.Exists("RateUs"));

    // Closing without a rating does not count as an answer, so the prompt comes back.
    ASSERT_TRUE(Prompts());
    EXPECT_FALSE(game.IsShown("RateUs/Continue") || game.IsShown("RateUs/ContinueFeedback"));
    game.Tap("RateUs/Star5");
    // The later star replaces the earlier one. Four stars lead to the feedback panel, and the
    // button for five has to disappear.
    Visit("RateUs/Star4");
    EXPECT_TRUE(game.IsShown("Star4/Lit"));
    EXPECT_FALSE(game.IsShown("Star5/Lit") || game.IsShown("RateUs/Continue"));
    game.Screenshot("rate_us_four");
    Visit("RateUs/ContinueFeedback");
    game.Screenshot("feedback");
    Visit("Feedback/Close");
    // The rating is kept although the feedback was closed without being sent.
    EXPECT_EQ(platform::Prefs().GetInt("rating"), 4);
    EXPECT_THAT(game.urls.opened, IsEmpty());
    // Once a rating is stored the game no longer prompts, but the button in the settings still
    // opens the panel, as the next steps show.
    EXPECT_FALSE(Prompts());

    OpenAgain();
    Visit("SettingPanel/Rate");
    game.Tap("RateUs/Star5");
    Visit("RateUs/Continue");
    EXPECT_EQ(platform::Prefs().GetInt("rating"), 5);
    EXPECT_THAT(game.urls.opened, ElementsAre(kStorePage));
    EXPECT_FALSE(game.Exists("Feedback"));
}

TEST_F(SettingsTest, ItsTaskBringsThePrompt) {
    GameData save = PreparedSave("0_1_12");
    // The task after the last one done has its items on the board, so one tap can finish it.
    PutItemsFor(save, "0_1_13");
    StartInRoom(game, save);
    game.Tap("Hud/Tasks");
    game.Tap("Task_0_1_13/Finish");
    game.WaitFor("RateUs");
    Visit("RateUs/Close");
    EXPECT_FALSE(game.Exists("RateUs"));
}

TEST_F(SettingsTest, ANewerVersionLeadsToTheStore) {
    // A version far ahead of the running one brings the button up; the first test of this class
    // sees none without it.
    game.SetPackaged("tables/version_data.json", R"({"androidVersion": "99.0"})");
    Open();
    game.Screenshot("settings_new_version");
    game.Tap("NewVersion");
    EXPECT_THAT(game.urls.opened, ElementsAre(kStorePage));
}

TEST_F(SettingsTest, AllRoomsAreDownloadedOnlyWithAConnection) {
    Open();
    // Set by hand in place of a real connection, and again below to bring the connection back.
    Haulcraft::Instance().hasInternet = false;
    Visit("SettingPanel/Download");
    EXPECT_FALSE(game.IsShown("DownloadAll"));
    EXPECT_TRUE(game.ShowsText(Translate("txt_need_internet")));
    game.Screenshot("settings_download_offline");

    Haulcraft::Instance().hasInternet = true;
    Visit("SettingPanel/Download");
    EXPECT_FALSE(game.IsShown("SettingPanel"));
    game.Run(2);
    game.Screenshot("download_all");
    // The download panel has to leave by itself, and the key must be stored by the time it has.
    ASSERT_TRUE(game.RunUntil([this] { return !game.IsShown("DownloadAll"); }));
    EXPECT_EQ(platform::Prefs().GetInt(Haulcraft::kIgnoreRedownLoadKey), 1);
}

TEST_F(SettingsTest, TheGiftCodePanelOpensOverIt) {
    Open();
    Visit("SettingPanel/GiftCode");
    EXPECT_TRUE(game.ShowsText(Translate("txt_gift_code_des")));
    // The settings are still open underneath, but the popup keeps taps from reaching them.
    EXPECT_FALSE(game.CanTap("SettingPanel/Music"));

    game.Tap("GiftCodePanel/Code");
    game.Type("WELCOMEHOME");
    Visit("GiftCodePanel/Send");
    game.WaitFor("RewardPanel");
    game.Run(0.4);
    // An accepted code closes both its own panel and the settings, so that the reward stands
    // alone.
    EXPECT_FALSE(game.Exists("GiftCodePanel") || game.IsShown("SettingPanel"));
}

TEST_F(SettingsTest, EveryPopupThatItOpensHidesItWhole) {
    Open();
    const Rect settings = game.Find("SettingPanel/Window").WorldBox();
    const auto expectCovered = [&](const std::string& popup) {
        game.Run(1);
        const Rect over = game.Find(popup + "/Window").WorldBox();
        // The overlap equals the settings window only if the popup covers all of it. Settings from
        // 100 to 500 under a popup from 80 to 520 overlap from 100 to 500; a popup that starts at
        // 120 would fail.
        EXPECT_EQ(over.Intersection(settings), settings) << popup;
        game.Screenshot("settings_under_" + popup);
    };
    for (const auto& [button, popup] :
         {std::pair("SettingPanel/Language", "LanguagesPanel"), std::pair("SettingPanel/GiftCode", "GiftCodePanel"),
          std::pair("SettingPanel/LogIn", "LoginPanel"), std::pair("SettingPanel/Rate", "RateUs")}) {
        Visit(button);
        expectCovered(popup);
        // The rating popup comes last and stays open, because the feedback panel is reached
        // through it.
        if (std::string_view(popup) != "RateUs") Visit(fmt::format("{}/Close", popup).c_str());
    }
    game.Tap("RateUs/Star3");
    Visit("RateUs/ContinueFeedback");
    expectCovered("Feedback");
}

TEST_F(SettingsTest, EveryPopupOpensAndClosesOnTheNarrowestAndTheWidestScreen) {
    Open();
    // The popup names are std::string, unlike the button names, so that "/Close" can be appended
    // below.
    const std::pair<const char*, std::string> popups[] = {{"SettingPanel/Language", "LanguagesPanel"},
                                                          {"SettingPanel/GiftCode", "GiftCodePanel"},
                                                          {"SettingPanel/Rate", "RateUs"},
                                                          {"SettingPanel/LogIn", "LoginPanel"}};
    // 960 by 720 is 4:3, and 1260 by 540 is 21:9.
    for (const auto& [width, height] : {std::pair(960, 720), std::pair(1260, 540)}) {
        game.SetWindowSize(width, height);
        game.Step();
        game.Screenshot(fmt::format("settings_{}", width));
        for (const auto& [button, popup] : popups) {
            Visit(button);
            game.Screenshot(fmt::format("settings_{}_{}", width, popup));
            Visit((popup + "/Close").c_str());
            // Asks whether the popup exists, not whether it is shown, so one that is merely hidden
            // would fail.
            EXPECT_FALSE(game.Exists(popup)) << popup << " at " << width;
        }
    }
}

}  // namespace
}  // namespace dwellmix
