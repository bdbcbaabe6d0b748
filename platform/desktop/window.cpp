#include "platform/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "platform/desktop/input_translator.h"
#include "platform/desktop/painter.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

constexpr int kLeastWidth = 480, kLeastHeight = 270;
/// Of the display, for a window whose size nobody chose.
constexpr float kDisplayShare = 0.85F;

/// Without a graphics card OpenGL is emulated, which is slower than painting in software and takes 100 MB more.
/// The variable SDL_RENDER_DRIVER overrules the guess.
bool WantsGpu() {
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(driver) != "software";
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"}, [](const char* device) {
        std::error_code unreadable;
        return std::filesystem::exists(device, unreadable);
    });
}

Vec2 StartingSize(const WindowOptions& options) {
    if (options.width > 0 && options.height > 0) return Vec2(options.width, options.height);
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kDesignSize;
    const Vec2 room = Vec2(display.w, display.h) * kDisplayShare / kDesignSize;
    return kDesignSize * std::min({room.x, room.y, 1.0F});
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on drivers that show nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("There is no display to open a window on.");
    // X11 can show a frame buffer as it is; SDL would otherwise send it through OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const Vec2 size = StartingSize(options);
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          int(size.x), int(size.y), flags);
    if (!window) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open the game's window: " + reason);
    }
    return window;
}

/// One wake is enough until the loop has looked at the events again.
std::atomic<bool> wakeSent = false;

/// In the units of pointer positions, which are larger than pixels on a dense display.
Vec2 PointSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
}

}  // namespace

void Window::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : window_(OpenWindow(options)), input_(std::make_unique<InputTranslator>()) {
    auto painter = WantsGpu() ? MakeGpuPainter(*window_) : nullptr;
    LogInfo("Drawing {}", painter ? "with the graphics card" : "in software");
    renderer_ = std::make_unique<Renderer>(painter ? std::move(painter) : MakeSoftwarePainter(*window_));
    SDL_SetWindowMinimumSize(window_.get(), kLeastWidth, kLeastHeight);
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::PollEvents(IInputSink& input) {
    wakeSent = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        input_->Translate(event, PointSize(window_.get()), input);
        if (event.type == SDL_QUIT) closeRequested_ = true;
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused_ = false;
        // The display may have let go of what was shown, or the frame is the wrong size.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
            renderer_->Forget();
        }
    }
    minimised_ = (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool Window::WaitForEvent(float seconds) {
    // Rounded up, so that a wait for something due does not end just before it.
    return SDL_WaitEventTimeout(nullptr, std::max(0, int(std::ceil(seconds * 1000)))) == 1;
}

void Window::Wake() {
    if (wakeSent.exchange(true)) return;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return Vec2(width, height);
}

void Window::SetIcon(const Bitmap& icon) {
    if (icon.Empty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetTextInputArea(const std::optional<Rect>& area) {
    if (area == textInputArea_) return;
    if (area) {
        const Vec2 points = PointSize(window_.get()), scale = points / ScreenSizeFor(points);
        const Vec2 corner = points * 0.5F + Vec2(area->min.x, -area->max.y) * scale, size = area->Size() * scale;
        const SDL_Rect box{int(corner.x), int(corner.y), int(size.x), int(size.y)};
        if (!textInputArea_) SDL_StartTextInput();
        SDL_SetTextInputRect(&box);
    } else {
        SDL_StopTextInput();
        input_->EndTyping();
    }
    textInputArea_ = area;
}

}  // namespace dwellmix
