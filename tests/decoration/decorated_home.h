// The decoration alone in a scene, with the floors above it played by a recorder.
#pragma once

#include <gtest/gtest.h>

#include "decoration/deco_layout.h"
#include "decoration/ports.h"
#include "foundation/ports.h"
#include "foundation/store/data_controller.h"
#include "platform/files.h"
#include "platform/localisation.h"
#include "platform/scene/instantiate.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {

// One component stands behind three ports and turns each call into a flag, a counter or a list
// entry that tests can read. It plays no animation and grants nothing, so a test sees only what
// the decoration asked for.
struct UpperFloors : Component, IHud, IAds, IDecorationHost {
    bool curtainsClosed = false;
    bool menuShown = true;
    bool designButtonShown = true;
    int ratingPrompts = 0;
    std::vector<std::string> toasts;
    std::vector<std::string> queuedItems;
    std::vector<InterstitialKind> interstitials;

    void ShowRideau(bool) override { curtainsClosed = true; }
    void HideRideau() override { curtainsClosed = false; }
    // Mimics a menu that stays away during the furnishing mode. Closing a picker inside the mode
    // asks for the menu too, and must not bring it back.
    void ShowAllMainMenuUI(bool) override { menuShown = !DecoController::Instance()->isChangingFurniture; }
    void HideAllMainMenuUI(bool) override { menuShown = false; }
    void ShowInGameNotification(const std::string& text) override { toasts.push_back(text); }
    void SpawnItemReward(const std::string& id, Vec2, bool) override { queuedItems.push_back(id); }
    void ShowInterstitial(InterstitialKind kind) override { interstitials.push_back(kind); }
    void OnChangeFurnitureDesignBtn(bool active) override { designButtonShown = active; }
    void OnOpenRateUs() override { ++ratingPrompts; }
};

// Tests call Start with a save, then Open, Unlock or taps on the game. Deco, Save and Slot look
// their object up on each call, so they stay right after Restart.
class DecoratedHome : public testing::Test {
protected:
    static constexpr char kSofa[] = "CH0_ROOM0_SOFA";
    static constexpr double kCurtainsOpenSeconds = 0.5;

    /// A player who has opened these rooms besides the first, and furnished none.
    static GameData SaveWithRooms(std::initializer_list<RoomId> rooms = {}) {
        GameData save = PreparedSave();
        for (const RoomId room : rooms) {
            // A room needs its house unlocked as well. Two rooms of one house add that house once.
            AddOnce(save.ListUnlockRoom, room.Text());
            AddOnce(save.ListUnlockApartment, HouseIdText(room.house));
        }
        return save;
    }

    // Returns void because ASSERT_TRUE requires it. A failed assertion leaves only this method,
    // and the calling test goes on.
    void Start(const GameData& save) {
        StartManagersOnly(game, save);
        SceneObject& scene = game.Scene();
        Instantiate(BuildDecoration, scene);
        Instantiate(BuildChangeFurnitureButton, scene, Placement{{110, -240}, {}, anchor::TopLeft});
        Instantiate(BuildSelectHouseButton, scene, Placement{{110, -430}, {}, anchor::TopLeft});
        above = scene.AddChild("Above").Add<UpperFloors>();
        // The ports are bound before the first frames run below, so calls made while the room
        // loads reach the recorder.
        Port<IHud>::Bind(*above);
        Port<IAds>::Bind(*above);
        Port<IDecorationHost>::Bind(*above);
        ASSERT_TRUE(game.RunUntil([] { return Deco().IsFinishLoadRoom; }));
        game.Run(kCurtainsOpenSeconds);
    }

    // The save is read back from storage after closing, so only what was really written survives.
    // Start also makes a new recorder, whose lists are empty again.
    void Restart() {
        game.Close();
        game.Reboot();
        Start(ReadSave());
    }

    /// Answers the room that is shown when the transition ends.
    std::string Open(RoomId room) {
        // The curtains have to close first: ShownAfterTransition waits for them to open, and would
        // end at once if they had not been closed.
        DecoController::ShowAnimationChangeRoom(true);
        Deco().InitRoom(room.house, room.room);
        return ShownAfterTransition();
    }

    std::string ShownAfterTransition() {
        EXPECT_TRUE(game.RunUntil([this] { return !above->curtainsClosed; }));
        game.Run(kCurtainsOpenSeconds);
        return Deco().dcr ? Deco().dcr->RoomID : "none";
    }

    void Unlock(const std::string& furniture, std::initializer_list<int> styles) {
        for (const int style : styles) {
            // Each style gets a second of its own, so that its effects end before the next one
            // starts.
            Slot(furniture).UnlockStyle(style);
            game.Run(1);
        }
    }

    static DecoController& Deco() { return *DecoController::Instance(); }
    static GameData& Save() { return DataController::Instance().GetGameData(); }
    static ItemDecoController& Slot(const std::string& id) { return *Deco().dcr->GetItemDecoControllerByID(id); }
    // A slot without a picture answers "nothing", which lets tests tell an empty place from an
    // unfurnished piece that has a picture.
    static std::string Shown(const std::string& id) {
        const Sprite& sprite = Slot(id).ImgItem->sprite;
        return sprite ? sprite->Name() : "nothing";
    }
    static std::string StoredFile(const std::string& bundle) {
        return platform::Files().DataPath("Vtrkettle/" + bundle + ".stow");
    }

    // Declared before the reference, and so destroyed after it.
    HeadlessGame game;
    Ref<UpperFloors> above;
};

}  // namespace dwellmix
