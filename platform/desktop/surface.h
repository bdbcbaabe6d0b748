// Pixels in the form that Cairo and both painters work in: one 0xAARRGGBB word each, with premultiplied alpha.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/picture.h"

namespace dwellmix {

struct CairoCloser {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* canvas) const { cairo_destroy(canvas); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoCloser>;
using Canvas = std::unique_ptr<cairo_t, CairoCloser>;

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelBox&) const = default;
};

class Surface {
public:
    /// Transparent.
    Surface(int width, int height);
    /// Converts in place, so that a backdrop is never in memory twice.
    explicit Surface(Bitmap bitmap);

    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    int Pitch() const { return Width() * 4; }
    Vec2 Size() const { return Vec2(Width(), Height()); }
    /// Whoever writes through this may change the opacity.
    std::uint8_t* Bytes() {
        knownOpaque_ = false;
        return pixels_.rgba.data();
    }

    bool IsOpaque() const;
    void MakeGrey();
    /// A copy with each channel multiplied by the tint's.
    Surface Tinted(Colour tint) const;

    /// These share the pixels, and must not outlive them.
    CairoSurface View(PixelBox part, cairo_format_t format = CAIRO_FORMAT_ARGB32);
    CairoSurface View(cairo_format_t format = CAIRO_FORMAT_ARGB32) { return View({0, 0, Width(), Height()}, format); }

private:
    Bitmap pixels_;
    /// Found while converting a bitmap, so that the largest pictures are read once rather than thrice.
    bool knownOpaque_ = false;
};

/// Transparent.
Bitmap BlankBitmap(int width, int height);
/// An opaque bitmap of 0x__RRGGBB words.
Bitmap BitmapOfScreen(const void* words, int width, int height, int pitch);

}  // namespace dwellmix
