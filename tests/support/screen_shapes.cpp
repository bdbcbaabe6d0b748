#include "tests/support/screen_shapes.h"

#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/scroll_view.h"

namespace dwellmix {

void ExpectButtonsOnScreen(HeadlessGame& game) {
    const Rect screen = Rect::Around({}, game.GetStage().ScreenSize());
    for (const Button* button : game.Scene().GetAllInChildren<Button>()) {
        if (!game.CanTap(button) || button->Object().GetInParent<ScrollView>()) continue;
        const Rect box = button->Object().WorldBox();
        EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << PathOf(button->Object());
    }
}

}  // namespace dwellmix
