/*
 * Measures how long a frame takes with plain SDL and its software renderer, with none of the
 * game's own drawing code. The picture is a full background, a board of 63 cells with an icon on
 * each, and 30 larger sprites in two rows. Textures are made before the timing starts, so the
 * figure covers drawing and presenting only.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/measure.h"

namespace dwellmix::bench {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kColumns = 9, kRows = 7, kCell = 112, kIcon = 100;
// The board is 9 * 112 = 1008 pixels wide, so 456 is left free on either side of it.
constexpr int kBoardLeft = 456, kBoardTop = 136;
constexpr int kOtherSprites = 30, kOtherSprite = 160;

/// Opaque or, as most sprites are, solid within a soft rim with clear corners. The renderer owns it.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, bool opaque) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance inward from the circle that touches the sides. For a side of 112, the
            // corner gives about -23 and is clear, 2 pixels inside gives an alpha of 128, and from
            // 4 pixels on it is solid.
            const double inside = width / 2.0 - std::hypot(x - width / 2.0, y - height / 2.0);
            const auto alpha = opaque ? 255U : Uint32(std::clamp(inside * 64, 0.0, 255.0));
            pixels.push_back(alpha << 24 | Uint32(x & 255) << 16 | Uint32(y & 255) << 8 | 128U);
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * int(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

double BareFrameSeconds() {
    // Set before the window exists, so that SDL does not use 3D acceleration to show what the
    // software renderer drew.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("Bare frame", 0, 0, kWidth, kHeight, 0), SDL_DestroyWindow);
    // Declared after the window, so the renderer and its textures are destroyed first.
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> owner(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE), SDL_DestroyRenderer);
    SDL_Renderer* renderer = owner.get();
    if (!renderer) throw std::runtime_error(SDL_GetError());
    SDL_Texture* background = MakeTexture(renderer, kWidth, kHeight, true);
    SDL_Texture* cell = MakeTexture(renderer, kCell, kCell, false);
    SDL_Texture* icon = MakeTexture(renderer, kIcon, kIcon, false);
    SDL_Texture* other = MakeTexture(renderer, kOtherSprite, kOtherSprite, false);
    const auto draw = [&](SDL_Texture* texture, int x, int y, int side) {
        const SDL_Rect place{x, y, side, side};
        SDL_RenderCopy(renderer, texture, nullptr, &place);
    };

    return TypicalSecondsOf([&] {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < kColumns * kRows; ++i) {
            // For i = 10 this is column 1, row 1, so x = 568 and y = 248; the icon then sits 6
            // pixels further in.
            const int x = kBoardLeft + i % kColumns * kCell, y = kBoardTop + i / kColumns * kCell;
            draw(cell, x, y, kCell);
            draw(icon, x + (kCell - kIcon) / 2, y + (kCell - kIcon) / 2, kIcon);
        }
        for (int i = 0; i < kOtherSprites; ++i) {
            // Even sprites go to the top edge and odd ones to the bottom, in 15 columns.
            // Multiplying before dividing keeps rounding from adding up: the last column starts at
            // 14 * 1760 / 15 = 1642.
            draw(other, i / 2 * (kWidth - kOtherSprite) / (kOtherSprites / 2), i % 2 * (kHeight - kOtherSprite),
                 kOtherSprite);
        }
        // Timed with the rest, because SDL may hold the copies back until the frame is presented.
        SDL_RenderPresent(renderer);
    });
}

}  // namespace dwellmix::bench
