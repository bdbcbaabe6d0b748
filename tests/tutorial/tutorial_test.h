// A game with a player who follows the screen, and who checks at every step what must hold of any overlay.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board/holder.h"
#include "foundation/store/data_controller.h"
#include "platform/scene/graphic.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"
#include "progression/tutorial/simple_tutorial.h"
#include "tests/support/event_game.h"
#include "tests/support/home_screen.h"
#include "tests/support/screen_follower.h"

namespace dwellmix {

class TutorialTest : public testing::Test, public EventGame {
public:
    using EventGame::Run;

protected:
    TutorialTest() {
        player.onLook = [this] { Inspect(); };
    }

    static bool IsDone(std::string_view step) { return DataController::Instance().IsDoneTutorial(step); }
    static bool IsTaskDone(std::string_view task) { return DataController::Instance().IsDoneTask(task); }
    static std::string OverlayName() { return ScreenFollower::Overlay() ? ScreenFollower::Overlay()->name : ""; }

    void Forget(std::initializer_list<const char*> steps) {
        for (const char* step : steps) std::erase(save.Tutorials, step);
    }
    void FollowUntilDone(const char* step) {
        player.FollowUntil([step] { return IsDone(step); });
    }
    void FollowToTheEnd() {
        player.FollowUntil([this] { return !player.Follow(); });
        ExpectBoardIsWhole();
    }

    /// Ends the game without its last save each time that a step has been saved.
    void FollowWithRestarts(const std::function<bool()>& goal, const std::function<void()>& enter) {
        while (!goal()) {
            const std::size_t done = Data().Tutorials.size();
            player.FollowUntil([&] { return Data().Tutorials.size() > done || goal(); });
            if (goal()) return;
            Kill();
            Start();
            EnterHome(*this);
            enter();
        }
    }

    static void ExpectBoardIsWhole() {
        EXPECT_EQ(OverlayName(), "");
        const auto& board = BoardController::InPlay();
        for (int index = 0; IHolder * cell : board.ItemHolders) {
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->GetTransform().Parent(), board.itemHoldersContain.Get());
            EXPECT_EQ(cell->GetTransform().SiblingIndex(), index++);
        }
    }

    ScreenFollower player{*this};
    /// The overlays that the player acted on.
    std::vector<std::string> seen;
    /// When set, each of them is pictured under this name.
    std::string album;

    /// In each window that the game is played in, the overlay on the screen keeps clear what every overlay must, its
    /// guide and bubble cover no button with a picture but `spotlit`, and its hand covers none of the words on that
    /// one, which has a picture to be tapped on. Each window is pictured.
    void ExpectClearInEveryWindow(std::string_view picture, const char* spotlit) {
        InEveryWindow(picture, [&](const SimpleTutorial& overlay, const SceneObject& shown, const std::string& window) {
            ExpectHandOffTheWordsOf(overlay, spotlit, window);
            for (const Button* button : Scene().GetAllInChildren<Button>()) {
                const SceneObject& object = button->Object();
                // A bare touch area, as a piece of furniture has, is the picture beneath it.
                if (!object.IsActiveInScene() || object.IsBelow(shown) || object.name == spotlit ||
                    !object.GetInChildren<Graphic>())
                    continue;
                for (const SceneObject* part : {overlay.guide, overlay.bubble}) {
                    EXPECT_FALSE(part->WorldBox().Overlaps(object.WorldBox()))
                        << window << ": the " << part->name << " covers " << PathOf(object);
                }
            }
        });
    }

    /// In each window, the hand covers none of the words on `spotlit`, and the guide and her bubble none of `named`,
    /// the things that the step's words name or are about, nor what the pictures `drawn` draw. Each window is pictured.
    void ExpectStepClearInEveryWindow(std::string_view picture, const char* spotlit,
                                      const std::vector<std::string>& named, const std::vector<Target>& drawn = {}) {
        InEveryWindow(picture, [&](const SimpleTutorial& overlay, const SceneObject&, const std::string& window) {
            ExpectHandOffTheWordsOf(overlay, spotlit, window);
            for (const std::string& thing : named) {
                for (const SceneObject* part : {overlay.guide, overlay.bubble}) {
                    EXPECT_FALSE(part->WorldBox().Overlaps(Find(thing).WorldBox()))
                        << window << ": the " << part->name << " covers " << thing;
                }
            }
            for (const Target& thing : drawn) {
                for (const SceneObject* part : {overlay.guide, overlay.bubble}) {
                    EXPECT_FALSE(part->WorldBox().Overlaps(Find<Image>(thing).DrawnBox()))
                        << window << ": the " << part->name << " covers " << thing.Name();
                }
            }
        });
    }

private:
    using WindowCheck = std::function<void(const SimpleTutorial&, const SceneObject&, const std::string&)>;

    void InEveryWindow(std::string_view picture, const WindowCheck& check) {
        Run(1);  // until the overlay has faded in
        for (const auto& [width, height] : {std::pair{1920, 1080}, {1280, 720}, {2560, 1080}, {1024, 768}}) {
            SetWindowSize(width, height);
            Run(0.5);
            const std::string window = fmt::format("{}x{}", width, height);
            Screenshot(fmt::format("{}_{}", picture, window));
            const SceneObject* shown = ScreenFollower::Overlay();
            ASSERT_NE(shown, nullptr) << window;
            ExpectKeepsClear(*shown);
            check(*shown->Get<SimpleTutorial>(), *shown, window);
        }
    }

    void ExpectHandOffTheWordsOf(const SimpleTutorial& overlay, const char* spotlit, const std::string& window) {
        for (Text* text : Find(spotlit).GetAllInChildren<Text>()) {
            if (!text->Object().IsActiveInScene() || text->GetText().empty()) continue;
            EXPECT_FALSE(overlay.ui_hand->GloveBox().Overlaps(text->ShownBox()))
                << window << ": the hand covers " << PathOf(text->Object());
        }
    }

    void Inspect() {
        SceneObject* shown = ScreenFollower::Overlay();
        if (!album.empty()) Screenshot(fmt::format("{}_{:02}_{}", album, pictures_++, shown ? shown->name : "hint"));
        if (!shown) return;
        seen.push_back(shown->name);
        EXPECT_EQ(shown->Parent()->Children().size(), 1U) << shown->name;
        ExpectKeepsClear(*shown);
    }

    static void ExpectKeepsClear(const SceneObject& shown) {
        const auto* overlay = shown.Get<SimpleTutorial>();
        if (!overlay) return;
        const SceneObject& hand = overlay->ui_hand->Object();
        if (hand.IsActive() && hand.alpha > 0 && overlay->mask2->IsActive()) {
            EXPECT_TRUE(overlay->mask2->WorldBox().Contains(hand.Position()))
                << shown.name << " points outside its light";
        }
        for (const Rect& kept : overlay->KeptClear()) {
            const Rect glove = overlay->ui_hand->GloveBox();
            const bool holdsTheTarget =
                overlay->mask2->IsActive() && kept.Contains(overlay->mask2->WorldBox().Centre());
            EXPECT_FALSE(hand.IsActive() && hand.alpha > 0 && !holdsTheTarget && glove.Overlaps(kept))
                << shown.name << "'s hand covers what its words are about";
        }
        if (!overlay->speech->IsActive()) return;
        for (SceneObject* lit : {overlay->mask2, overlay->sourcePad, overlay->targetPad}) {
            EXPECT_FALSE(lit->IsActive() && lit->WorldBox().Overlaps(overlay->speech->WorldBox())) << shown.name;
        }
        for (const Rect& kept : overlay->KeptClear()) {
            for (const SceneObject* part : {overlay->guide, overlay->bubble}) {
                EXPECT_FALSE(part->WorldBox().Overlaps(kept))
                    << shown.name << "'s " << part->name << " covers what its words are about";
            }
        }
    }

    int pictures_ = 0;
};

}  // namespace dwellmix
