/*
 * Turns one SDL event at a time into calls on the input sink. Between events it remembers the
 * pointer's place, whether the left button is down and whether an input method is composing. Mouse
 * positions become scene positions before the sink hears of them, while key presses go through a
 * table of editing keys, or become pasted text, unless a composition is open.
 */
#include "platform/desktop/input_translator.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace dwellmix {
namespace {

using OwnedText = std::unique_ptr<char, decltype(&SDL_free)>;

// Other keys give nothing here, as their characters arrive as text events.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Key::Menu;
        default: return std::nullopt;
    }
}

// Each modifier mask covers the left and the right key, so either will do.
bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
}

void PressKey(const SDL_KeyboardEvent& event, IInputSink& sink) {
    if (IsPaste(event.keysym)) {
        const OwnedText text(SDL_GetClipboardText(), SDL_free);
        if (text && *text) sink.TextEntered(text.get());
    } else if (const auto key = KeyOf(event.keysym.sym)) {
        // A held Escape would close one panel after another.
        const bool repeats = key != Key::Escape && key != Key::Menu;
        if (!event.repeat || repeats) sink.KeyDown(*key);
    }
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, Vec2 windowSize, IInputSink& sink) {
    const auto moveTo = [&](int x, int y) {
        // Moves the origin to the middle and turns y upwards. In a window of 800 by 600, the point
        // (600, 150) becomes (0.25, -0.25), and so lies a quarter of the screen's width to the
        // right and a quarter of its height up.
        pointer_ = (Vec2(x, y) / windowSize - 0.5F) * ScreenSizeFor(windowSize) * Vec2(1, -1);
    };
    const auto compose = [&](std::string_view text) {
        composing_ = !text.empty();
        sink.TextComposed(text);
    };

    switch (event.type) {
        case SDL_MOUSEMOTION:
            moveTo(event.motion.x, event.motion.y);
            sink.PointerMove(pointer_);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A second press before the release is dropped, so that the sink gets downs and ups in
            // pairs.
            if (event.button.button != SDL_BUTTON_LEFT || pressed_) break;
            moveTo(event.button.x, event.button.y);
            pressed_ = true;
            sink.PointerDown(pointer_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            moveTo(event.button.x, event.button.y);
            Release(sink);
            break;
        case SDL_MOUSEWHEEL: sink.Wheel(pointer_, event.wheel.preciseY); break;
        case SDL_KEYDOWN:
            if (!composing_) PressKey(event.key, sink);
            break;
        case SDL_TEXTINPUT:
            // The provisional text is cleared first, so that the sink does not hold it beside the
            // final text.
            if (composing_) compose("");
            sink.TextEntered(event.text.text);
            break;
        case SDL_TEXTEDITING: compose(event.edit.text); break;
        // SDL leaves this text for the receiver to free, unlike that of the plain editing event.
        case SDL_TEXTEDITING_EXT: compose(OwnedText(event.editExt.text, SDL_free).get()); break;
        case SDL_WINDOWEVENT:
            // The button's release will go to another window, and a drag must not hang.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Release(sink);
            break;
        default: break;
    }
}

void InputTranslator::Release(IInputSink& sink) {
    // After a loss of focus the button's own release may still arrive, and must not be reported
    // twice.
    if (!pressed_) return;
    pressed_ = false;
    sink.PointerUp(pointer_);
}

}  // namespace dwellmix
