// Every language on windows of every shape: no button's label touches the picture beside it or is shrunk below the
// look's captions.
#include <gtest/gtest.h>

#include "platform/localisation.h"
#include "tests/support/home_screen.h"
#include "tests/support/screen_shapes.h"

namespace dwellmix {

// Takes one game through the home screen and the board for each language, and at every stop
// resizes the window through four shapes and checks the labels in each. The language is set before
// the first stop, and a panel is closed before the next is opened. PrintTo makes GoogleTest name
// the language when a case fails.
void PrintTo(const LanguageInfo& language, std::ostream* out) {
    *out << language.name;
}

namespace {

constexpr ScreenShape kLabelShapes[] = {
    {"1920x1080", 1920, 1080}, {"1280x720", 1280, 720}, {"2560x1080", 2560, 1080}, {"1024x768", 1024, 768}};

class Labels : public testing::TestWithParam<LanguageInfo> {
protected:
    void Look(const std::string& screen) {
        for (const ScreenShape& shape : kLabelShapes) {
            game.SetWindowSize(shape.width, shape.height);
            game.Run(0.6);
            ExpectLabelsFit(game, fmt::format("{} {} {}", GetParam().name, screen, shape.name));
            // All shapes are checked in every language, but only Deutsche gets a picture of each;
            // the others get one per screen, at 1920.
            if (shape.width == 1920 || std::string_view(GetParam().name) == "Deutsche") {
                game.Screenshot(fmt::format("labels_{}_{}_{}", GetParam().name, screen, shape.name));
            }
        }
    }

    HeadlessGame game;
};

TEST_P(Labels, KeepClearOfTheirPicturesAndReadable) {
    StartInRoom(game, PreparedSave("1_5_1"));
    platform::Localisation().SetLanguage(GetParam().name);
    Look("room");
    game.Tap("Hud/Settings");
    Look("settings");
    game.Tap("SettingPanel/Language");
    Look("languages");
    game.Tap("LanguagesPanel/Close");
    game.Tap("SettingPanel/Close");
    game.Tap("Tasks");
    Look("tasks");
    game.Tap("TaskPanel/Close");
    GoToBoard(game);
    Look("board");
    GoToRoom(game);
    game.Tap("ShopButton");
    Look("shop");
}

// GoogleTest accepts only letters, digits and underscores here and wants each name to be unique,
// so the language names have to keep to that.
std::string NameOfLanguage(const testing::TestParamInfo<LanguageInfo>& language) {
    return std::string(language.param.name);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Labels, testing::ValuesIn(AllLanguages()), NameOfLanguage);

}  // namespace
}  // namespace dwellmix
