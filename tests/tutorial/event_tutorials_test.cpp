// The first visit to the bakery and to the season.
#include <glm/geometric.hpp>

#include "board/item.h"
#include "events/ports.h"
#include "tests/tutorial/tutorial_test.h"

namespace dwellmix {
namespace {

constexpr int kBakery = 1;

class EventTutorials : public TutorialTest {
protected:
    EventTutorials() { save = PreparedSave("1_5_1"); }

    void FollowTo(const std::string& overlay) {
        player.FollowUntil([&] { return RunUntil([&] { return OverlayName() == overlay; }, 3); });
    }

    static void Shows(std::initializer_list<int> overlays, const std::string& family, std::vector<std::string>& names) {
        for (const int index : overlays) names.push_back(family + std::to_string(index));
    }

    struct Case {
        const char* overlay;
        const char* spotlit;
        std::vector<std::string> named;
        /// Named too: the items of these ids, wherever they are on the board by then.
        std::vector<const char*> items = {};
    };
    /// Follows the tutorial to the step, and checks it in every window.
    void ExpectNamedInView(const Case& step) {
        FollowTo(step.overlay);
        std::vector<std::string> named = step.named;
        for (const char* id : step.items) {
            const IItem* item = Board().GetItemControllerByItemID(id);
            ASSERT_NE(item, nullptr) << step.overlay << ": no " << id;
            const Point cell = *item->GetIngameItemData()->Point;
            named.push_back(fmt::format("Cells/{}_{}", cell.X, cell.Y));
        }
        ExpectStepClearInEveryWindow(step.overlay, step.spotlit, named);
        SetWindowSize(1920, 1080);
        Run(0.5);
    }
};

TEST_F(EventTutorials, TheHomeScreenLeadsIntoTheBakeryAndThroughItsFirstOrder) {
    album = "bakery";
    Forget({"Event1_01"});
    StartInRoom(*this, save);
    FollowUntilDone("Event_Gameplay_0015");
    FollowToTheEnd();

    std::vector<std::string> expected{"SimpleTutorialCanvas"};
    Shows({16, 17, 18}, "MergeTutorialEvent", expected);
    expected.insert(expected.end(), 2, "ConversationStoryEvent");
    Shows({1, 2, 3, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "MergeTutorialEvent", expected);
    expected.emplace_back("TutCoreLoopEvent");
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(Contains(Event().DoneTasks, "1_6_1"));
}

TEST_F(EventTutorials, TheSeasonLeadsThroughTwoOrdersToThePass) {
    album = "season";
    int passLooks = 0;
    player.onLook = [this, inspect = player.onLook, &passLooks] {
        inspect();
        const SceneObject* shown = ScreenFollower::Overlay();
        const auto* overlay = shown ? shown->Get<SimpleTutorial>() : nullptr;
        if (!overlay || !IsShown("SeasonPass")) return;
        ++passLooks;
        // Her words are about the pass's bar and level, which tasks fill.
        for (const char* counter : {"SeasonPass/Experience", "SeasonPass/Experience/Next"}) {
            for (const SceneObject* part : {overlay->guide, overlay->bubble}) {
                EXPECT_FALSE(part->WorldBox().Overlaps(Find(counter).WorldBox()))
                    << shown->name << "'s " << part->name << " covers " << counter;
            }
        }
    };
    Open(kSeason);
    FollowUntilDone("SSEvent2_Gameplay_0017");
    FollowToTheEnd();

    std::vector<std::string> expected;
    Shows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 9, 16, 17, 18}, "Tutorial", expected);
    expected.emplace_back("TutCoreLoop");
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(Contains(Event().DoneTasks, "102_6_2"));
    EXPECT_EQ(passLooks, 2);
}

TEST_F(EventTutorials, TheGuideAndHerHandLeaveWhatHerWordsNameInView) {
    const auto check = [this](const Case& step) { ExpectNamedInView(step); };
    // "Each event has its own board, and lasts three days": every event's card.
    Forget({"Event1_01"});
    StartInRoom(*this, save);
    check({"MergeTutorialEvent16",
           "EventPanel/Window/Body/SelectEvent/Choices/Event1",
           {"EventPanel/Window/Body/SelectEvent/Choices/Event1", "EventPanel/Window/Body/SelectEvent/Choices/Event2"}});
    // "Let's try the bakery first": its card, name and all.
    check({"MergeTutorialEvent17",
           "EventPanel/Window/Body/SelectEvent/Choices/Event1/Go",
           {"EventPanel/Window/Body/SelectEvent/Choices/Event1"}});
    // "Drag all three ingredients into the oven, one by one": those still in their cells, beside the two raised.
    check({"MergeTutorialEvent7", "3_6", {"Cells/3_3", "Cells/3_2"}});
    // "Someone is waiting for that muffin": the muffin, just out of the oven.
    check({"MergeTutorialEvent12", "Tasks", {}, {"1011_1_1"}});
    // "The higher your level ..., the better your prizes": the level, its bar, and the prizes with their amounts.
    check({"MergeTutorialEvent15",
           "EventLevelPanel/Window/Body/Normal/Next",
           {"EventLevelPanel/Window/Body/Normal/Emblem", "EventLevelPanel/Window/Body/Normal/Experience",
            "EventLevelPanel/Window/Body/Normal/Next"}});
}

TEST_F(EventTutorials, TheGuideLeavesTheCocoaAndTheSnowmanThatHerWordsNameInView) {
    Open(kSeason);
    // "A guest is waiting for that cocoa", and "What a handsome snowman!"
    ExpectNamedInView({"Tutorial8", "Tasks", {}, {"1111_1_1"}});
    ExpectNamedInView({"Tutorial14", "Tasks", {}, {"1104_1_4"}});
}

TEST_F(EventTutorials, TheGuideWaitingForTheSnowflakeToLandStandsWhereItWillBe) {
    Open(kSeason);
    FollowTo("Tutorial10");
    std::optional<Vec2> last;
    float farthest = 0;
    afterEachFrame = [&] {
        const SceneObject* shown = ScreenFollower::Overlay();
        const auto* overlay = shown ? shown->Get<SimpleTutorial>() : nullptr;
        if (!overlay || shown->Parent()->alpha <= 0) return;
        const Vec2 at = overlay->speech->Position();
        if (last) farthest = std::max(farthest, glm::length(at - *last));
        last = at;
    };
    Run(3);
    afterEachFrame = nullptr;
    ASSERT_TRUE(last.has_value());
    // Only as far as the spotlight, once it opens, is larger than the place it opens at.
    EXPECT_LT(farthest, 60) << "she jumps from one frame to the next";
}

TEST_F(EventTutorials, TheGuideOnThePassLeavesItsBarLevelAndGiftsInViewAndTheHandTheFirstGiftsAmount) {
    // "Tasks fill your season pass, with a gift at every level!": the pass by its title and countdown, the bar and the
    // level that tasks fill, and the gifts of the levels in sight, on both tracks, up to the top prize.
    std::vector<std::string> named{"SeasonPass/Window/Ribbon",  "SeasonPass/TimeLeft",
                                   "SeasonPass/Experience",     "SeasonPass/Experience/Next",
                                   "SeasonPass/TopPrize/Prize", "SeasonPass/TopPrize/Caption"};
    for (int level = 1; level <= 6; ++level) {
        for (const char* track : {"Free", "VIP"}) {
            named.push_back(fmt::format("SeasonPass/Ladder/Content/{}/{}", level, track));
        }
    }
    Open(kSeason);
    for (const auto& [overlay, spotlit] :
         {std::pair{"Tutorial17", "SeasonPass/Ladder/Content/1/Free"}, {"Tutorial18", "SeasonPass/Close"}}) {
        FollowTo(overlay);
        ExpectStepClearInEveryWindow(fmt::format("season_{}", overlay), spotlit, named);
        SetWindowSize(1920, 1080);
        Run(0.5);
        // The gifts that the ladder has scrolled out of sight are not kept clear (the top prize, beside it, is).
        const float sightEnd = Find("SeasonPass/Ladder").WorldBox().max.x;
        const auto kept = ScreenFollower::Overlay()->Get<SimpleTutorial>()->KeptClear();
        int unseen = 0;
        for (SceneObject* row : Find("SeasonPass/Ladder/Content").Children()) {
            if (row->WorldBox().min.x < sightEnd) continue;
            ++unseen;
            for (const char* track : {"Free", "VIP"}) {
                const Rect gift = row->Find(track)->WorldBox();
                // Beneath the top prize, in the ladder's hidden part: only its own box would be kept for it.
                for (const Rect& box : kept) {
                    EXPECT_FALSE(glm::all(glm::lessThan(glm::abs(box.Centre() - gift.Centre()), Vec2{1})))
                        << overlay << ": " << PathOf(*row);
                }
            }
        }
        EXPECT_GT(unseen, 0);
    }
}

TEST_F(EventTutorials, TheBakeryGoesOnAfterARestartAtEveryStep) {
    Open(kBakery);
    FollowWithRestarts([] { return IsDone("Event_Gameplay_0015"); }, [this] { Enter(kBakery); });
    EXPECT_TRUE(Contains(Event().DoneTasks, "1_6_1"));
}

TEST_F(EventTutorials, TheSeasonGoesOnAfterARestartAtEveryStep) {
    Open(kSeason);
    FollowWithRestarts([] { return IsDone("SSEvent2_Gameplay_0016"); }, [this] { Enter(kSeason); });
    EXPECT_TRUE(Contains(Event().DoneTasks, "102_6_2"));
}

TEST_F(EventTutorials, AnEmptyBoardTrapsNobodyAndFinishesNoTask) {
    Prepare(kBakery);
    Open(kBakery);
    FollowUntilDone("Event_Gameplay_0015");
    FollowToTheEnd();
    EXPECT_FALSE(Contains(Event().DoneTasks, "1_6_1"));
}

TEST_F(EventTutorials, TheSeasonIsOverAtThePassEvenWhenItsQueueStepWasPassedOver) {
    Prepare(kSeason);
    Open(kSeason);
    FollowUntilDone("SSEvent2_Gameplay_0017");
    FollowToTheEnd();
    ASSERT_FALSE(IsDone("SSEvent2_Gameplay_0010"));

    Board().AddItemInQueue(NewItem("1111_1_1"));
    EventCoach().CheckTutorial();
    Run(2);
    EXPECT_EQ(OverlayName(), "");
}

TEST_F(EventTutorials, APlayerWhoIsAlreadyInAnEventIsNotLedThereAgain) {
    Forget({"Event1_01"});
    Prepare(kBakery);
    StartInRoom(*this, save);
    EXPECT_TRUE(IsDone("Event1_01"));
    EXPECT_EQ(OverlayName(), "");
}

}  // namespace
}  // namespace dwellmix
