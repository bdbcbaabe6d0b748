// Paints with Cairo. SDL's own software renderer has no premultiplied alpha, does not filter what it draws as
// triangles, and blends a tinted or faded picture one pixel at a time.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <optional>
#include <utility>
#include <vector>

#include "platform/desktop/painter.h"

namespace dwellmix {
namespace {

/// A stand-in of at least this many pixels is sampled coarsely, as filtering it would cost most of a frame.
constexpr int kCoarseArea = 256 * 256;
constexpr std::size_t kPageBytes = 4096;

struct SoftwareTexture final : Texture {
    SoftwareTexture(Surface pixels, bool opaque)
        : surface(std::move(pixels)), view(surface.View(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32)) {}

    Surface surface;
    CairoSurface view;
};

void TraceShape(cairo_t* canvas, const Patch& patch) {
    if (patch.fan.empty()) {
        cairo_rectangle(canvas, patch.part.min.x, patch.part.min.y, patch.part.Size().x, patch.part.Size().y);
    }
    for (const Vec2 point : patch.fan) cairo_line_to(canvas, point.x, point.y);
}

/// Whether the edges of the patch's shape are smoothed, so that the pixels along them take a share of it.
bool SmoothShape(const Patch& patch) {
    return !patch.fan.empty() || !patch.toScreen.IsUpright();
}

/// The shares of the frame's pixels that a smoothed shape covers, times `alpha`, over the shape's box within the frame.
/// They are found for the whole shape whatever part of it is painted: under a clip, the pixels along an edge that the
/// clip cuts would take other shares, and a part of the window painted again would differ from the window painted
/// whole.
struct Coverage {
    CairoSurface shares;
    int x = 0, y = 0;
};

Coverage CoverageOf(const Patch& patch, cairo_surface_t* frame, double alpha) {
    const Rect shape = patch.toScreen.Apply(patch.part);
    const int x = std::max(0, int(std::floor(shape.min.x))), y = std::max(0, int(std::floor(shape.min.y)));
    const int width = std::min(cairo_image_surface_get_width(frame), int(std::ceil(shape.max.x))) - x;
    const int height = std::min(cairo_image_surface_get_height(frame), int(std::ceil(shape.max.y))) - y;
    if (width <= 0 || height <= 0) return {};
    Coverage coverage{CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)), x, y};
    const Canvas owner(cairo_create(coverage.shares.get()));
    cairo_t* canvas = owner.get();
    const auto& [across, down, origin] = patch.toScreen;
    const cairo_matrix_t matrix{across.x, across.y, down.x, down.y, origin.x - x, origin.y - y};
    cairo_set_matrix(canvas, &matrix);
    TraceShape(canvas, patch);
    cairo_set_source_rgba(canvas, 0, 0, 0, alpha);
    cairo_fill(canvas);
    return coverage;
}

/// Paints the source within the coverage, or everywhere without one.
void PaintWithin(cairo_t* canvas, const std::optional<Coverage>& coverage, double alpha) {
    if (!coverage) return cairo_paint_with_alpha(canvas, alpha);
    if (!coverage->shares) return;
    cairo_identity_matrix(canvas);
    cairo_mask_surface(canvas, coverage->shares.get(), coverage->x, coverage->y);
}

void PaintSurface(cairo_t* canvas, cairo_surface_t* surface, float alpha, bool coarse,
                  const std::optional<Coverage>& coverage) {
    cairo_set_source_surface(canvas, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(canvas), coarse ? CAIRO_FILTER_FAST : CAIRO_FILTER_BILINEAR);
    PaintWithin(canvas, coverage, alpha);
}

/// Copies between surfaces of one size, outside Cairo.
void Copy(const PixelBox& part, cairo_surface_t* from, cairo_surface_t* to) {
    cairo_surface_flush(from);
    cairo_surface_flush(to);
    const int fromPitch = cairo_image_surface_get_stride(from), toPitch = cairo_image_surface_get_stride(to);
    const std::uint8_t* in =
        cairo_image_surface_get_data(from) + std::size_t(part.y) * fromPitch + std::size_t(part.x) * 4;
    std::uint8_t* out = cairo_image_surface_get_data(to) + std::size_t(part.y) * toPitch + std::size_t(part.x) * 4;
    for (int row = 0; row < part.height; ++row, in += fromPitch, out += toPitch) {
        std::memcpy(out, in, std::size_t(part.width) * 4);
    }
    cairo_surface_mark_dirty_rectangle(to, part.x, part.y, part.width, part.height);
}

/// Paints into memory of its own.
class SoftwarePainter : public IPainter {
public:
    explicit SoftwarePainter(Vec2 size) : size_(size) {}

    Vec2 Begin() override {
        kept_ = bool(target_);
        if (!target_) Aim(cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(size_.x), int(size_.y)));
        return size_;
    }

    bool KeptLastFrame() const override { return kept_; }

    std::unique_ptr<Texture> Upload(Surface surface, bool opaque) override {
        return std::make_unique<SoftwareTexture>(std::move(surface), opaque);
    }

    void Paint(const Patch& patch) override {
        // A canvas of its own, since a canvas that has refused a matrix draws nothing from then on.
        cairo_surface_t* frame = intoLayer_ ? layerView_.get() : target_.get();
        const Canvas owner(cairo_create(frame));
        cairo_t* canvas = owner.get();
        cairo_rectangle(canvas, patch.clip.x, patch.clip.y, patch.clip.width, patch.clip.height);
        cairo_clip(canvas);
        const auto& [x, y, origin] = patch.toScreen;
        const cairo_matrix_t matrix{x.x, x.y, y.x, y.y, origin.x, origin.y};
        cairo_set_matrix(canvas, &matrix);
        if (patch.additive) cairo_set_operator(canvas, CAIRO_OPERATOR_ADD);

        auto* texture = static_cast<SoftwareTexture*>(patch.texture);
        const bool whole = texture && patch.fan.empty() && patch.part == Rect{{0, 0}, texture->surface.Size()};
        const bool tinted = texture && patch.tint.WithAlpha(1) != kWhite;
        const float alpha = texture && !tinted ? patch.tint.a : 1;
        std::optional<Coverage> coverage;
        if (!whole && SmoothShape(patch)) {
            coverage = CoverageOf(patch, frame, alpha);
        } else if (!whole) {
            // Whole pixels are quicker, and parts that lie side by side then meet without a seam.
            cairo_set_antialias(canvas, CAIRO_ANTIALIAS_NONE);
            TraceShape(canvas, patch);
            cairo_clip(canvas);
        }

        if (!texture) {
            cairo_set_source_rgba(canvas, patch.tint.r, patch.tint.g, patch.tint.b, patch.tint.a);
            return PaintWithin(canvas, coverage, 1);
        }
        // Small stand-ins cost little either way, and keep their smooth edges.
        const bool coarse = patch.standIn && texture->surface.Width() * texture->surface.Height() >= kCoarseArea;
        if (!tinted) {
            PaintSurface(canvas, texture->view.get(), alpha, coarse, coverage);
        } else {
            Surface tintedSurface = texture->surface.Tinted(patch.tint);
            PaintSurface(canvas, tintedSurface.View().get(), 1, coarse, coverage);
        }
    }

    Bitmap ReadBack() override { return BitmapOfScreen(Words(), int(size_.x), int(size_.y), Pitch()); }
    void Present(std::span<const PixelBox> /*changed*/) override {}
    bool StretchesFreely() const override { return false; }

    bool HasLayer() override {
        const int width = int(size_.x), height = int(size_.y);
        const auto fits = [&] {
            return layerView_ && cairo_image_surface_get_width(layerView_.get()) == width &&
                   cairo_image_surface_get_height(layerView_.get()) == height;
        };
        if (fits()) return true;
        if (!layerMade_.valid()) {
            layerView_.reset();
            layer_ = {};
            // Memory is lent page by page as it is first written, which would take longer than painting a frame.
            layerMade_ = std::async(std::launch::async, [width, height] {
                return std::vector<std::uint8_t>(std::size_t(width) * height * 4);
            });
            return false;
        }
        if (layerMade_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        layer_ = layerMade_.get();
        // One made for a window of another size is made again at the next call.
        if (layer_.size() != std::size_t(width) * height * 4) return false;
        layerView_.reset(
            cairo_image_surface_create_for_data(layer_.data(), CAIRO_FORMAT_RGB24, width, height, width * 4));
        return fits();
    }

    void PaintIntoLayer(bool into) override { intoLayer_ = into; }

    void CopyFromLayer(const PixelBox& part) override { Copy(part, layerView_.get(), target_.get()); }

protected:
    /// Only a frame of the same memory and size as the last holds its pixels.
    bool kept_ = false;

    void Aim(cairo_surface_t* target) {
        target_.reset(target);
        size_ = Vec2(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    }
    Vec2 Size() const { return size_; }
    const void* Words() const { return cairo_image_surface_get_data(target_.get()); }
    int Pitch() const { return cairo_image_surface_get_stride(target_.get()); }

private:
    Vec2 size_;
    CairoSurface target_;
    std::vector<std::uint8_t> layer_;
    CairoSurface layerView_;
    std::future<std::vector<std::uint8_t>> layerMade_;
    bool intoLayer_ = false;
};

/// Paints straight into a window's frame buffer, or through a copy on a display with an unusual pixel format.
class WindowPainter final : public SoftwarePainter {
public:
    explicit WindowPainter(SDL_Window& window) : SoftwarePainter({0, 0}), window_(window) {
        // The memory of a new frame buffer is lent by the display page by page, as it is first written, which takes
        // longer than painting the whole first frame. So a thread writes to each page while the game starts.
        if (SDL_Surface* frame = SDL_GetWindowSurface(&window)) {
            auto* pixels = static_cast<volatile std::uint8_t*>(frame->pixels);
            const std::size_t bytes = std::size_t(frame->pitch) * frame->h;
            lent_ = std::async(std::launch::async, [pixels, bytes] {
                for (std::size_t at = 0; at < bytes; at += kPageBytes) pixels[at] = pixels[at];
            });
        }
    }

    ~WindowPainter() override {
        if (lent_.valid()) lent_.wait();
    }

    Vec2 Begin() override {
        if (lent_.valid()) lent_.get();
        SDL_Surface* last = std::exchange(frame_, SDL_GetWindowSurface(&window_));
        if (!frame_) return {0, 0};
        const Vec2 size(frame_->w, frame_->h);
        const bool same = frame_ == last && frame_->pixels == pixels_ && size == Size();
        pixels_ = frame_->pixels;
        auto* words = static_cast<unsigned char*>(frame_->pixels);
        if (frame_->format->format == SDL_PIXELFORMAT_XRGB8888) {
            Aim(cairo_image_surface_create_for_data(words, CAIRO_FORMAT_RGB24, frame_->w, frame_->h, frame_->pitch));
        } else if (!same) {
            Aim(cairo_image_surface_create(CAIRO_FORMAT_RGB24, frame_->w, frame_->h));
        }
        SoftwarePainter::Begin();
        kept_ = same;
        return size;
    }

    void Present(std::span<const PixelBox> changed) override {
        std::vector<SDL_Rect> parts;
        for (const PixelBox& box : changed) {
            parts.push_back({box.x, box.y, box.width, box.height});
            if (Words() == frame_->pixels) continue;
            const int bytes = SDL_BYTESPERPIXEL(frame_->format->format);
            SDL_ConvertPixels(box.width, box.height, SDL_PIXELFORMAT_XRGB8888,
                              static_cast<const std::uint8_t*>(Words()) + box.y * Pitch() + box.x * 4, Pitch(),
                              frame_->format->format,
                              static_cast<std::uint8_t*>(frame_->pixels) + box.y * frame_->pitch + box.x * bytes,
                              frame_->pitch);
        }
        SDL_UpdateWindowSurfaceRects(&window_, parts.data(), int(parts.size()));
    }

private:
    SDL_Window& window_;
    std::future<void> lent_;
    SDL_Surface* frame_ = nullptr;
    const void* pixels_ = nullptr;
};

}  // namespace

std::unique_ptr<IPainter> MakeOffscreenPainter(int width, int height) {
    return std::make_unique<SoftwarePainter>(Vec2(width, height));
}

std::unique_ptr<IPainter> MakeSoftwarePainter(SDL_Window& window) {
    return std::make_unique<WindowPainter>(window);
}

}  // namespace dwellmix
