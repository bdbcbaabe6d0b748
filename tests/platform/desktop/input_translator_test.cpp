/*
 * Feeds hand-made SDL events to an InputTranslator and compares, in order, what it tells its sink.
 * The translator remembers a held button and an open composition from one event to the next, so
 * the events of a test form one sequence.
 */
#include "platform/desktop/input_translator.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace dwellmix {
namespace {

using testing::ElementsAre;

// The fixture is itself the sink. Its overrides can be private because the translator calls them
// through IInputSink, and each adds one entry to heard.
class InputTranslation : public testing::Test, public IInputSink {
protected:
    /// The window is 4:3, so it shows 1920 x 1440 of the world.
    void Send(const SDL_Event& event) { translator_.Translate(event, {800, 600}, *this); }
    void Button(Uint32 type, Uint8 button, int x, int y) {
        Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void Press(SDL_Keycode key, bool repeat = false) {
        Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
    }

    std::vector<std::string> heard;

private:
    void PointerDown(Vec2 at) override { heard.push_back(fmt::format("down {:.0f} {:.0f}", at.x, at.y)); }
    void PointerMove(Vec2) override { heard.emplace_back("move"); }
    void PointerUp(Vec2 at) override { heard.push_back(fmt::format("up {:.0f} {:.0f}", at.x, at.y)); }
    void Wheel(Vec2, float) override { heard.emplace_back("wheel"); }
    void KeyDown(Key key) override { heard.emplace_back(key == Key::Escape ? "escape" : "key"); }
    void TextEntered(std::string_view text) override { heard.push_back(fmt::format("text {}", text)); }
    void TextComposed(std::string_view text) override { heard.push_back(fmt::format("composing {}", text)); }

    InputTranslator translator_;
};

// Pixel (0, 0) is the top left corner, which is (-960, 720) in the world, where y points up.
// Losing focus releases at the place of the press; the real release at (800, 600) then finds
// nothing held and is not heard.
TEST_F(InputTranslation, OnlyTheLeftButtonPressesAndLosingFocusReleasesItOnce) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 800, 600);
    EXPECT_THAT(heard, ElementsAre("down -960 720", "up -960 720"));
}

// The first backspace belongs to the composition and is not passed on. Entered text first clears
// the composition with an empty string, and after that keys come through again.
TEST_F(InputTranslation, AnInputMethodKeepsTheKeysWhileItComposes) {
    SDL_Event event{.edit = {.type = SDL_TEXTEDITING}};
    SDL_strlcpy(event.edit.text, "に", sizeof event.edit.text);
    Send(event);
    Press(SDLK_BACKSPACE);
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, "日", sizeof event.text.text);
    Send(event);
    Press(SDLK_BACKSPACE);
    EXPECT_THAT(heard, ElementsAre("composing に", "composing ", "text 日", "key"));
}

TEST_F(InputTranslation, AHeldEscapeCountsOnce) {
    Press(SDLK_ESCAPE);
    Press(SDLK_ESCAPE, true);
    // A repeat is dropped for escape but passed on for backspace.
    Press(SDLK_BACKSPACE, true);
    EXPECT_THAT(heard, ElementsAre("escape", "key"));
}

}  // namespace
}  // namespace dwellmix
