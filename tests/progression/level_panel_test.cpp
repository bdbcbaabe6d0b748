// Claiming levels, and the profile.
#include "foundation/store/stored_progress.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/scene/widgets/slider.h"
#include "progression/level/profile_pic_controller.h"
#include "tests/progression/home_fixture.h"

namespace dwellmix {
namespace {

// Plays the level button and the panel behind it: claiming a level, the end of the table, the
// account buttons and the profile picture. OpenAt replaces the level table with three short rows,
// writes a save with the given level and experience, starts the game and opens the panel. The
// table has to be in place before the start. Tests of the profile call Start themselves and do
// without that table.
class LevelPanel : public HomeTest {
protected:
    void OpenAt(int level, int experience) {
        game.SetPackaged("tables/Level_Data.json", R"([
            {"Level": 1, "Exp": 100, "Rewards": [{"Key": "36_4_2", "Value": "9"}, {"Key": "23_6_1", "Value": "9"}]},
            {"Level": 2, "Exp": 200, "Rewards": []},
            {"Level": 3, "Exp": 300, "Rewards": []}])");
        GameData save = PreparedSave("0_1_2");
        save.Level = level;
        save.EXP = experience;
        Start(save);
        game.Tap("TopBar/Level");
    }
};

TEST_F(LevelPanel, ALevelUpPaysEachRewardOnceAndCarriesTheRestOver) {
    OpenAt(1, 130);
    EXPECT_TRUE(game.IsShown("Level/Ready"));
    game.Tap("LevelPanel/LevelUp");
    game.Run(3);
    EXPECT_EQ(game.TextOf("Level/Star"), "2");
    // The 130 points paid the 100 of the first row, and the label now counts towards the 200 of
    // the second.
    EXPECT_EQ(game.TextOf("Level/Experience"), "33/200");
    // Only one of the two rewards goes into the queue.
    EXPECT_EQ(Save().ListItemInQueue.size(), 1U);
    EXPECT_FALSE(game.IsShown("Level/Ready"));
    game.Tap("TopBar/Level");
    game.Run(0.5);
    // 33 of 200 is not enough for the next level, so the reopened panel has no button.
    EXPECT_FALSE(game.IsShown("LevelPanel/LevelUp"));
}

TEST_F(LevelPanel, AReadyLevelBeatsTwiceAPulseAndNeverShrinks) {
    OpenAt(1, 130);
    game.Tap("LevelPanel/Close");
    const SceneObject& number = game.Find("Level/Star/Number");
    // Both extremes start at the resting scale of 1, so a beat can only widen the range.
    float most = 1;
    float least = 1;
    // Steps frame by frame, because a longer run could pass over the peak of a beat.
    for (int frame = 0; frame < 180; ++frame) {
        game.Step();
        // most still holds the value of the frames before, so the picture is taken once, in the
        // first frame above 2.
        if (number.scale.x > 2 && most <= 2) game.Screenshot("home_level_beat");
        most = std::max(most, number.scale.x);
        least = std::min(least, number.scale.x);
    }
    EXPECT_NEAR(most, 2.1F, 0.02F);
    EXPECT_GE(least, 1);
}

// LevelPanel already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LastLevel : public LevelPanel, public testing::WithParamInterface<int> {};

TEST_P(LastLevel, OffersNoLevelUpAndKeepsTheBarFull) {
    OpenAt(GetParam(), 5000);
    game.Run(0.5);
    EXPECT_FALSE(game.IsShown("LevelPanel/LevelUp"));
    EXPECT_FALSE(game.IsShown("Level/Ready"));
    game.Screenshot("home_level_last");
    // Takes away as much experience as the save was given. The bar has to stay full even so.
    Data().AddEXP(-5000, true);
    EXPECT_EQ(Home().imgProgressBar->Value(), 1);
}

// Level 3 is the last row of the table in OpenAt, and 40 lies far beyond it.
INSTANTIATE_TEST_SUITE_P(AtTheLastRowAndBeyond, LastLevel, testing::Values(3, 40));

TEST_F(LevelPanel, TheProfileOffersTheButtonThatFitsTheLogin) {
    Start(PreparedSave("0_1_18"));
    // namesFetched is a running total, as the recorded calls are not cleared between cases. Only
    // the last case, with Facebook and a connection, fetches a name.
    const struct {
        LoginType login;
        bool online;
        const char* button;
        int namesFetched;
    } cases[] = {{LoginType::None, true, "LogIn", 0},
                 {LoginType::Apple, true, "LogOutApple", 0},
                 {LoginType::Facebook, false, "LogOut", 0},
                 {LoginType::Facebook, true, "LogOut", 1}};
    for (const auto& [login, online, button, namesFetched] : cases) {
        platform::Prefs().SetInt(kLoginTypeKey, int(login));
        game.network.online = online;
        game.Tap("TopBar/Level");
        game.Tap("ProfileTab");
        // Exactly one of the three buttons may show, so the two that do not fit are checked as
        // well.
        for (const std::string name : {"LogIn", "LogOut", "LogOutApple"}) {
            EXPECT_EQ(game.IsShown("Account/" + name), name == button) << name;
        }
        EXPECT_EQ(listeners.Count("name"), namesFetched);
        EXPECT_EQ(game.TextOf("LevelPanel/CH0/Progress"), "32%");
        EXPECT_EQ(game.TextOf("PlayerName"), login == LoginType::Facebook ? "Player" : "You");
        game.Tap("LevelPanel/Close");
    }
}

TEST_F(LevelPanel, OnlyAFileThatDecodesReplacesTheProfilePicture) {
    Start(PreparedSave("0_1_2"));
    auto& picture = game.Find<ProfilePicController>("Portrait");
    const Image& image = *picture.Object().Get<Image>();
    const Sprite blank = image.sprite;
    const std::string file = platform::Files().DataPath(ProfilePicController::kFileName);
    // A file that is there but cannot be decoded must leave the sprite as it was.
    ASSERT_TRUE(WriteFile(file, "rubbish"));
    picture.LoadProfilePicture();
    EXPECT_EQ(image.sprite, blank);

    // Two pixels by one, at four bytes each, make the 8 bytes. The unusual size lets the check
    // below recognise the picture.
    ASSERT_TRUE(WriteFile(file, platform::ImageCodec().EncodePng({2, 1, PixelBytes(8, 255)})));
    picture.LoadProfilePicture();
    EXPECT_EQ(image.sprite->Size(), Vec2(2, 1));
}

TEST_F(LevelPanel, OnlyAFacebookPlayerSeesTheStoredPicture) {
    Start(PreparedSave("0_1_2"));
    ASSERT_TRUE(WriteFile(platform::Files().DataPath(ProfilePicController::kFileName),
                          platform::ImageCodec().EncodePng({2, 1, PixelBytes(8, 255)})));
    auto& picture = game.Find<ProfilePicController>("Portrait");
    Image& image = *picture.Object().Get<Image>();
    const Sprite blank = image.sprite;
    for (const auto& [login, stored] :
         {std::pair{LoginType::Apple, false}, {LoginType::None, false}, {LoginType::Facebook, true}}) {
        platform::Prefs().SetInt(kLoginTypeKey, int(login));
        // Put back for each case, so that a picture loaded earlier cannot pass for one loaded now.
        // OnStart is then called by hand, as the login changes after the portrait has started.
        image.sprite = blank;
        picture.OnStart();
        EXPECT_EQ(image.sprite != blank, stored) << int(login);
    }
}

}  // namespace
}  // namespace dwellmix
