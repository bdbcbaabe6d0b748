// The tutorials in the narrowest and the widest window: each step still points at what it teaches, and the guide
// stands clear of it.
#include "tests/support/screen_shapes.h"
#include "tests/tutorial/tutorial_test.h"

namespace dwellmix {
namespace {

class TutorialShapes : public TutorialTest, public testing::WithParamInterface<ScreenShape> {
protected:
    TutorialShapes() {
        windowSize = Vec2(GetParam().width, GetParam().height);
        album = std::string("shape_") + GetParam().name;
    }
};

TEST_P(TutorialShapes, TheFirstTask) {
    album += "_main";
    Start();
    EnterHome(*this);
    FollowUntilDone("0007_1");
    ExpectBoardIsWhole();
}

TEST_P(TutorialShapes, TheBakery) {
    album += "_bakery";
    save = PreparedSave("1_5_1");
    Forget({"Event1_01"});
    StartInRoom(*this, save);
    FollowUntilDone("Event_Gameplay_0015");
    FollowToTheEnd();
}

TEST_P(TutorialShapes, TheSeason) {
    album += "_season";
    save = PreparedSave("1_5_1");
    Open(kSeason);
    FollowUntilDone("SSEvent2_Gameplay_0017");
    FollowToTheEnd();
}

constexpr ScreenShape kWindows[] = {{"16x9", 1920, 1080},
                                    {"16x9_small", 1280, 720},
                                    {"4x3", 1024, 768},
                                    {"21x9", 2560, 1080},
                                    {"21x9_small", 1680, 720}};

INSTANTIATE_TEST_SUITE_P(Windows, TutorialShapes, testing::ValuesIn(kWindows), NameOfShape);

}  // namespace
}  // namespace dwellmix
