// For tests that look at screens in the narrowest, the usual and the widest window.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless_game.h"

namespace dwellmix {

struct ScreenShape {
    const char* name;
    int width, height;
};

inline constexpr ScreenShape kScreenShapes[] = {{"4x3", 1024, 768}, {"16x9", 1280, 720}, {"21x9", 1680, 720}};

inline std::string NameOfShape(const testing::TestParamInfo<ScreenShape>& shape) {
    return shape.param.name;
}

/// Every button that can be tapped must lie whole on the screen, but for those that scroll.
void ExpectButtonsOnScreen(HeadlessGame& game);

/// On every button that can be tapped, each label keeps clear of the pictures beside it and is not shrunk below the
/// look's smallest captions. `where` names the screen in the failures.
void ExpectLabelsFit(HeadlessGame& game, std::string_view where);

}  // namespace dwellmix
