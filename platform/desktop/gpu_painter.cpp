// Paints with SDL's accelerated renderer.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/desktop/painter.h"

namespace dwellmix {
namespace {

// `Upload` is the only maker of these, and the handle has to go before its renderer, which would
// free the texture itself.
struct GpuTexture final : Texture {
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle{nullptr, SDL_DestroyTexture};
    // In pixels; `Paint` divides by it to get the shares from 0 to 1 that SDL wants as texture
    // coordinates.
    Vec2 size{1};
};

/// Lays premultiplied colour over the frame or, when the alpha is dropped from it, adds it.
SDL_BlendMode PremultipliedBlend() {
    // The result is source + frame × (1 − source alpha). Half-opaque red, premultiplied to (0.5,
    // 0, 0, 0.5), over white gives (1, 0.5, 0.5).
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// SDL multiplies this with the texture's premultiplied pixels, so the tint has to be premultiplied
// too. A tint of (1, 0.5, 0, 0.5) becomes (128, 64, 0, 128); an additive patch has 0 as its last
// value, which leaves the frame beneath at full strength.
SDL_Color VertexColour(const Patch& patch) {
    // Without the clamp, a share above 1 would wrap round in the eight bits and turn dark.
    const auto level = [](float share) { return Uint8(std::lround(std::clamp(share, 0.0F, 1.0F) * 255)); };
    const auto [r, g, b, a] = patch.tint;
    return {level(r * a), level(g * a), level(b * a), level(patch.additive ? 0 : a)};
}

class GpuPainter final : public IPainter {
public:
    explicit GpuPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GpuPainter() override { SDL_DestroyRenderer(renderer_); }

    Vec2 Begin() override {
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
        cleared_ = false;
        return Vec2(width_, height_);
    }

    // The frame behind is gone once shown.
    bool KeptLastFrame() const override { return false; }

    // SDL copies the pixels, so the surface may die on return. Null when SDL cannot make a texture
    // of that size.
    std::unique_ptr<Texture> Upload(Surface surface, bool /*opaque*/) override {
        auto texture = std::make_unique<GpuTexture>();
        texture->size = surface.Size();
        texture->handle.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                surface.Width(), surface.Height()));
        if (!texture->handle) return nullptr;
        SDL_UpdateTexture(texture->handle.get(), nullptr, surface.Bytes(), surface.Pitch());
        SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture->handle.get(), PremultipliedBlend());
        return texture;
    }

    void Paint(const Patch& patch) override {
        const auto* texture = static_cast<const GpuTexture*>(patch.texture);
        const auto [min, max] = patch.part;
        // In order round the rectangle, so that as a fan they make the triangles 0-1-2 and 0-2-3.
        const std::array corners{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
        const std::span<const Vec2> fan = patch.fan.empty() ? corners : patch.fan;

        const SDL_Color colour = VertexColour(patch);
        triangles_.clear();
        // A fan of n points makes n − 2 triangles, so the four corners give six vertices, and
        // fewer than three points give none.
        for (std::size_t i = 2; i < fan.size(); ++i) {
            for (const Vec2 point : {fan[0], fan[i - 1], fan[i]}) {
                const Vec2 place = patch.toScreen.Apply(point);
                const Vec2 share = texture ? point / texture->size : Vec2(0);
                triangles_.push_back({{place.x, place.y}, colour, {share.x, share.y}});
            }
        }
        // Only a frame that will be shown is cleared, since commands wait in a batch until then.
        if (!std::exchange(cleared_, true)) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderClear(renderer_);
        }
        const SDL_Rect clip{patch.clip.x, patch.clip.y, patch.clip.width, patch.clip.height};
        SDL_RenderSetClipRect(renderer_, &clip);
        // SDL copies the vertices into its batch, so the next patch may refill `triangles_`.
        SDL_RenderGeometry(renderer_, texture ? texture->handle.get() : nullptr, triangles_.data(),
                           int(triangles_.size()), nullptr, 0);
    }

    // Has to come before `Present`, after which the frame's pixels are undefined.
    Bitmap ReadBack() override {
        Surface frame(width_, height_);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.Bytes(), frame.Pitch());
        return BitmapOfScreen(frame.Bytes(), width_, height_, frame.Pitch());
    }

    void Present(std::span<const PixelBox> /*changed*/) override { SDL_RenderPresent(renderer_); }
    bool StretchesFreely() const override { return true; }

private:
    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0;
    bool cleared_ = false;
    std::vector<SDL_Vertex> triangles_;
};

}  // namespace

// SDL reads the batching hint as it creates a renderer, so it is set first.
std::unique_ptr<IPainter> MakeGpuPainter(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    auto painter = std::make_unique<GpuPainter>(renderer);
    // This mode serves the patches without a texture, and also tests whether the renderer can
    // blend this way at all. If not, the painter, which already owns the renderer, destroys it on
    // return.
    if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) != 0) return nullptr;
    return painter;
}

}  // namespace dwellmix
