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

INSTANTIATE_TEST_SUITE_P(Windows, TutorialShapes, testing::ValuesIn(kScreenShapes), NameOfShape);

}  // namespace
}  // namespace dwellmix
