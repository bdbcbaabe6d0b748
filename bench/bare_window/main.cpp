// The yardstick for the game's start: a program that only opens a window and shows one empty frame.
#include <SDL.h>

#include <cstdio>

int main() {
    // Or SDL would load an emulated OpenGL, which the game does not, and the yardstick would be four times as long.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1920, 1080, 0);
    if (!window || !SDL_GetWindowSurface(window)) return 1;
    SDL_UpdateWindowSurface(window);
    std::fputs("The first frame is shown\n", stderr);
    SDL_Quit();
}
