// The game's window: what the player does in it, and the frames shown in it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/renderer.h"
#include "platform/input.h"

struct SDL_Window;

namespace dwellmix {

class InputTranslator;

struct WindowOptions {
    std::string title;
    /// Zero chooses a size that suits the display.
    int width = 0, height = 0;
    bool fullscreen = false;
};

class Window {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display. Leaves signals alone.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Hands everything that has happened since the last call to `input`, and brings the states below up to date.
    void PollEvents(IInputSink& input);
    /// Sleeps until something happens to the window or `Wake` is called, or for at most this long. Answers whether
    /// it was woken.
    bool WaitForEvent(float seconds);
    /// From any thread: ends the wait, or the next one.
    static void Wake();

    bool CloseRequested() const { return closeRequested_; }
    bool Minimised() const { return minimised_; }
    bool Focused() const { return focused_; }
    /// In pixels; `ScreenSizeFor` gives the world that it shows.
    Vec2 Size() const;

    void SetIcon(const Bitmap& icon);
    /// Where in the world the player is typing, for the input method's candidates; nothing ends the typing.
    void SetTextInputArea(const std::optional<Rect>& area);

    /// Shows a frame, painting only what has changed since the last; false when nothing has. It may or may not wait
    /// for the display, so the caller keeps the pace.
    bool Present(const DrawList& list) { return renderer_->Draw(list); }
    Bitmap Capture(const DrawList& list) { return renderer_->Capture(list); }
    /// Has the next frame paint the whole window, as one in which everything moves does.
    void RepaintAll() { renderer_->Forget(); }
    /// The last frame left pictures to be made or sharpened in the next ones.
    bool HasPaintingLeft() const { return renderer_->LeftForLater() || renderer_->Settling(); }

private:
    struct Closer {
        void operator()(SDL_Window* window) const;
    };

    std::unique_ptr<SDL_Window, Closer> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<InputTranslator> input_;
    std::optional<Rect> textInputArea_;
    bool closeRequested_ = false;
    bool minimised_ = false;
    bool focused_ = true;
};

}  // namespace dwellmix
