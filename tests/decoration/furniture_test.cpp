/*
 * Drives the furniture of the first room through its real buttons: unlocking, picking a style, the
 * furnishing mode, the finishing sequence and the camera. Most checks compare three things that
 * must agree, namely the picture in the slot, the status in the written save and the calls that
 * reached the recorder above. Styles are counted from 0 in code and saves but from 1 in buttons
 * and pictures, so status 2 belongs to Style3 and to a picture ending in _3. The last test runs
 * the wipe alone in an empty scene.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "decoration/room/moving_mask_transaction_effect.h"
#include "decoration/screenshot/capture_screen_shot.h"
#include "platform/image_codec.h"
#include "tests/decoration/decorated_home.h"

namespace dwellmix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Furniture : public DecoratedHome {
protected:
    void SetUp() override { Start(SaveWithRooms()); }

    // Reads the stored save rather than the one in memory, so a choice that was not written yet
    // shows as a failure.
    static int SavedSofa() {
        return ReadSave().GetInGameDecoHouse(0, nullptr).GetInGameDecoRoom(0, nullptr).GetFurnitureStatus(kSofa);
    }
    // The state that every way out of a picker has to reach. White tint and a full fill show that
    // neither the highlight nor a half-done wipe is left on the piece.
    void ExpectAllClosed() {
        EXPECT_FALSE(game.IsShown("StylePicker"));
        EXPECT_FALSE(Deco().IsSelect1);
        EXPECT_TRUE(above->menuShown);
        EXPECT_FALSE(BasePanel::IsShowing(PanelType::ItemDecoController));
        EXPECT_EQ(Slot(kSofa).ImgItem->tint, kWhite);
        EXPECT_EQ(Slot(kSofa).ImgItem->fill, 1);
    }
};

TEST_F(Furniture, UnlockedStylesAreShownSavedAndFinishThePiece) {
    // The suffix _0 is the unfurnished look. The sofa has one and the lamp does not, so the lamp's
    // place starts empty.
    EXPECT_EQ(Shown(kSofa), "CH0_ROOM0_SOFA_0");
    EXPECT_EQ(Shown("CH0_ROOM0_LAMP"), "nothing");
    EXPECT_FALSE(game.CanTap("CH0_ROOM0_SOFA/Select"));
    Unlock(kSofa, {0, 1});
    // Two of the three styles do not finish a piece; the third does not need to be the one shown.
    EXPECT_FALSE(Deco().GetFurnitureData(kSofa).IsFinish());
    Unlock(kSofa, {2});
    EXPECT_EQ(SavedSofa(), 2);

    Restart();
    EXPECT_EQ(Shown(kSofa), "CH0_ROOM0_SOFA_3");
    EXPECT_THAT(Deco().GetFurnitureData(kSofa).UnlockItem, ElementsAre(0, 1, 2));
}

TEST_F(Furniture, PickingSavesAtOnceCancelKeepsItAndALockedStyleOnlyToasts) {
    Unlock(kSofa, {0, 1});
    Unlock("CH0_ROOM0_LAMP", {0});
    game.Tap("CH0_ROOM0_SOFA/Select");
    EXPECT_FALSE(above->menuShown);
    // While one piece is being styled, the others must not open a second picker over it.
    EXPECT_FALSE(game.CanTap("CH0_ROOM0_LAMP/Select"));

    // Style3 is index 2, which is still locked: the tap gives one toast and the status stays at 1,
    // the last style unlocked.
    game.Tap("StylePicker/Style3");
    EXPECT_EQ(above->toasts.size(), 1U);
    EXPECT_EQ(SavedSofa(), 1);
    game.Tap("StylePicker/Style1");
    // Already stored before the picker closes, which is why Cancel below keeps the new style
    // instead of restoring the old one.
    EXPECT_EQ(SavedSofa(), 0);

    game.Tap("StylePicker/Cancel");
    game.Run(1);
    EXPECT_EQ(Shown(kSofa), "CH0_ROOM0_SOFA_1");
    // Only confirming brings an advertisement; compare the next test.
    EXPECT_THAT(above->interstitials, IsEmpty());
    ExpectAllClosed();
}

TEST_F(Furniture, ConfirmingActsOnceAndWipesOnce) {
    Unlock(kSofa, {0, 1});
    game.Tap("CH0_ROOM0_SOFA/Select");
    game.Tap("StylePicker/Style1");
    // Drops what the unlocks and the pick have logged, so the count below covers the confirmation
    // alone.
    game.log.lines.clear();
    game.Tap("StylePicker/Confirm");
    // Checked before any more time is run, because a second tap in this gap would confirm twice.
    EXPECT_FALSE(game.CanTap("StylePicker/Confirm"));
    game.Run(1.5);
    EXPECT_EQ(game.log.Count("Wiping in"), 1);
    EXPECT_THAT(above->interstitials, ElementsAre(InterstitialKind::Decor));
    ExpectAllClosed();
}

TEST_F(Furniture, HidingTheRoomDuringAWipeLeavesNothingStuck) {
    Unlock(kSofa, {0, 1});
    game.Tap("CH0_ROOM0_SOFA/Select");
    game.Tap("StylePicker/Style1");
    game.Tap("StylePicker/Cancel");
    // The room has to be hidden while the wipe exists. Earlier or later, nothing would be
    // interrupted and the test would prove nothing.
    game.WaitFor("CH0_ROOM0_SOFA/Wipe");
    Deco().ActiveRoom(false);
    game.Run(1);
    Deco().ActiveRoom(true);
    game.Run(1);
    ExpectAllClosed();
}

TEST_F(Furniture, TheModeResumesAfterAPickerAndChargesNothingForALockedPiece) {
    Unlock(kSofa, {0, 1});
    const int gold = Save().Gold;
    game.Tap("Decorate");
    EXPECT_FALSE(above->designButtonShown);
    game.Tap("CH0_ROOM0_LAMP/Lock");
    game.Run(0.5);
    EXPECT_EQ(game.TextOf("UnlockPanel/Cost"), "70");
    EXPECT_TRUE(game.IsShown("UnlockPanel/Coin") && !game.IsShown("UnlockPanel/Gem"));
    game.Tap("UnlockPanel/Close");

    game.Tap("CH0_ROOM0_SOFA/Change");
    game.Tap("StylePicker/Style1");
    // Leaving the mode under an open picker would pull its buttons away while the picker still
    // expects to return to them.
    EXPECT_FALSE(game.CanTap("ChangeFurniture/Done"));
    game.Tap("StylePicker/Confirm");
    game.Run(1.5);
    // Back in the mode, pieces offer Change or Lock; the plain Select belongs to the room outside
    // it.
    EXPECT_TRUE(game.CanTap("CH0_ROOM0_SOFA/Change") && game.CanTap("CH0_ROOM0_LAMP/Lock"));
    EXPECT_FALSE(game.CanTap("CH0_ROOM0_SOFA/Select"));

    game.Tap("ChangeFurniture/Done");
    game.Run(1);
    EXPECT_FALSE(game.IsShown("ModeButton") || BasePanel::IsShowing(PanelType::ChangeFurniture));
    EXPECT_TRUE(above->designButtonShown && game.CanTap("CH0_ROOM0_SOFA/Select"));
    // Looking at the price of 70 and closing the panel must leave the gold as it was.
    EXPECT_EQ(Save().Gold, gold);
    ExpectAllClosed();
}

TEST_F(Furniture, ReenteringTheModeAtOnceKeepsItsButtons) {
    Unlock(kSofa, {0});
    game.Tap("Decorate");
    game.Tap("ChangeFurniture/Done");
    // No frame runs between Done and this call, so the mode reopens while it is still closing. The
    // second that follows would let a late end of the closing hide the new buttons.
    Deco().ShowChangeFurniture(true);
    game.Run(1);
    EXPECT_TRUE(game.CanTap("CH0_ROOM0_SOFA/Change") && game.CanTap("ChangeFurniture/Done"));
}

TEST_F(Furniture, TheExtraStyleAndTheCompleteRoomSequenceEndOnTheSavedPictures) {
    Unlock("CH0_ROOM0_LAMP", {1});
    Slot(kSofa).OnUseGemUnlock();
    game.Run(1);
    // The gem unlock makes the extra style the current one; its picture is the one ending in _3.
    EXPECT_EQ(SavedSofa(), kExtraStyle);

    Deco().dcr->PrepareCompleteRoomAnimation();
    // The preparation strips the room to its unfurnished look for show only. The sequence then has
    // to end on the saved styles, here the extra one for the sofa and index 1, picture _2, for the
    // lamp.
    EXPECT_EQ(Shown(kSofa), "CH0_ROOM0_SOFA_0");
    EXPECT_EQ(Shown("CH0_ROOM0_LAMP"), "nothing");
    Deco().dcr->DoCompleteRoomAnimation();
    game.Run(3);
    EXPECT_EQ(Shown(kSofa), "CH0_ROOM0_SOFA_3");
    EXPECT_EQ(Shown("CH0_ROOM0_LAMP"), "CH0_ROOM0_LAMP_2");
}

TEST_F(Furniture, EachScreenshotIsANewFileThatShowsOnlyTheRoom) {
    game.SetWindowSize(480, 270);
    Unlock(kSofa, {0});
    // The reference picture is taken with the buttons made invisible. Houses is made visible again
    // afterwards, so the files can match only if the camera keeps it out by itself.
    game.Find("Decorate").alpha = game.Find("Houses").alpha = 0;
    const Bitmap roomAlone = game.Screenshot("room_alone");
    game.Find("Houses").alpha = 1;

    Deco().ShowChangeFurniture(true);
    std::vector<std::string> files;
    for (int shot = 0; shot < 2; ++shot) {
        game.Tap("ChangeFurniture/Camera");
        game.Tap("Photo/Close");
        files.push_back(game.Find<CaptureScreenShot>("Screenshot").filePath);
    }
    EXPECT_NE(files[0], files[1]);
    for (const auto& file : files) {
        // Compares decoded pixels, so the way the file is compressed does not matter.
        EXPECT_TRUE(platform::ImageCodec().Decode(ReadFile(file).ValueOr("")).rgba == roomAlone.rgba);
    }
    game.Run(0.5);
    EXPECT_TRUE(game.CanTap("CH0_ROOM0_SOFA/Change"));
}

TEST_F(Furniture, AScreenshotThatCannotBeWrittenIsLoggedAndOwnedUpTo) {
    game.SetWindowSize(480, 270);
    game.Tap("Decorate");
    game.Tap("ChangeFurniture/Camera");
    // A folder in the file's place, whichever frame takes the picture.
    const DateTime pressed = game.clock.Now();
    // The file name holds the clock's ticks, so the folder is named for one frame after the press.
    game.clock.Advance(HeadlessGame::kFrameSeconds);
    std::filesystem::create_directory(
        platform::Files().DataPath(fmt::format("Plumcove-Screenshot{}.png", game.clock.Now().Ticks())));
    while (!game.IsShown("Photo")) {
        // Setting the clock back before each step makes each frame run at that same moment. The
        // picture then asks for the blocked name whether it is taken in the first frame or a later
        // one.
        game.clock.Set(pressed);
        game.Step();
    }
    EXPECT_TRUE(game.log.Has("The screenshot cannot be saved"));
    EXPECT_EQ(game.TextOf("Photo/Outcome"), Translate("txt_photo_not_saved"));
    game.Tap("Photo/Close");
}

TEST(Wipe, CrossesItsWidthAtSixtyUnitsAFrameAndIgnoresASecondRequest) {
    HeadlessGame game;
    game.StartEmpty();
    SceneObject& object = game.Scene().AddChild("Wipe", {.size = {600, 400}});
    auto& wipe = object.Add<MovingMaskTransactionEffect>();
    wipe.EndPos = 600;
    wipe.NewImage = object.AddChild("New").Add<Image>();
    wipe.OldImage = object.AddChild("Old").Add<Image>();
    wipe.RectTransformMask = object.AddChild("Mask");

    int ended = 0, dropped = 0;
    wipe.StartAnimation(nullptr, [&] { ++ended; });
    // Asked for while the first wipe runs, so its callback is dropped and not queued.
    wipe.StartAnimation(nullptr, [&] { ++dropped; });
    int frames = 0;
    // The cap keeps a wipe that does not end from hanging the test.
    while (ended == 0 && frames < 100) {
        game.Step();
        ++frames;
    }
    // 600 units at 60 a frame take 10 frames.
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(dropped, 0);
    EXPECT_FALSE(object.IsActive());
}

}  // namespace
}  // namespace dwellmix
