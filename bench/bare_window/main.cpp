// The yardstick for the game's start: a program that only opens a window and shows one empty frame.
#include <SDL.h>

#include <cstdio>

int main() {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(1920, 1080, 0, &window, &renderer) != 0) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("The first frame is shown\n", stderr);
    SDL_Quit();
}
