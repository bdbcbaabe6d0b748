/*
 * Holds pictures as premultiplied words in the layout Cairo draws from, and converts them from and
 * to plain RGBA bitmaps. A bitmap is converted in place when a Surface takes it over; from then on
 * greying, tinting and views work on those words. BitmapOfScreen goes the other way, for frames
 * that have been painted.
 */
#include "platform/desktop/surface.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace dwellmix {
namespace {

using Word = std::uint32_t;

constexpr Word kFull = 255;
constexpr std::size_t kHugePage = 2 << 20;

Word Load(const std::uint8_t* bytes) {
    Word word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

void Store(std::uint8_t* bytes, Word a, Word r, Word g, Word b) {
    const Word word = a << 24 | r << 16 | g << 8 | b;
    std::memcpy(bytes, &word, sizeof word);
}

Word Channel(Word word, int shift) {
    return word >> shift & kFull;
}

/// a * b / 255, rounded.
Word Multiply(Word a, Word b) {
    // The largest sum, 255 * 255 + 128 = 65153, still fits 16 bits, as does adding its high byte,
    // 254; the result is then exactly 255.
    const auto product = std::uint16_t(a * b + 128);
    return std::uint16_t(product + (product >> 8)) >> 8;
}

}  // namespace

Bitmap BlankBitmap(int width, int height) {
    Bitmap bitmap{width, height, {}};
    const std::size_t bytes = std::size_t(width) * height * sizeof(Word);
    bitmap.rgba.reserve(bytes);
    // Touching a backdrop's thousands of small pages for the first time can take longer than decoding it.
    void* start = bitmap.rgba.data();
    std::size_t room = bytes;
    // The advice must come before the pages are first written, and reserving first means resize
    // does not move them. std::align fails when no whole huge page fits, which leaves small
    // pictures alone. The length is rounded down: 7 MiB after alignment gives 6 MiB.
    if (std::align(kHugePage, kHugePage, start, room)) madvise(start, room / kHugePage * kHugePage, MADV_HUGEPAGE);
    bitmap.rgba.resize(bytes);
    return bitmap;
}

Surface::Surface(int width, int height) : pixels_(BlankBitmap(width, height)) {}

Surface::Surface(Bitmap bitmap) : pixels_(std::move(bitmap)) {
    // Alpha is the last byte before as after, and the largest pictures have nothing to multiply.
    static_assert(std::endian::native == std::endian::little);
    bool opaque = true;
    for (auto *p = Bytes(), *end = p + pixels_.rgba.size(); p != end; p += sizeof(Word)) {
        // Red is still the lowest byte here and moves to bits 16 to 23. The bytes 200, 100, 50,
        // 128 become alpha 128, red 100, green 50, blue 25.
        const Word word = Load(p), alpha = Channel(word, 24);
        if (alpha == kFull) {
            Store(p, kFull, Channel(word, 0), Channel(word, 8), Channel(word, 16));
        } else {
            opaque = false;
            Store(p, alpha, Multiply(Channel(word, 0), alpha), Multiply(Channel(word, 8), alpha),
                  Multiply(Channel(word, 16), alpha));
        }
    }
    knownOpaque_ = opaque;
}

bool Surface::IsOpaque() const {
    // A false flag means only that opacity is not known, so the pixels decide.
    if (knownOpaque_) return true;
    for (auto *p = pixels_.rgba.data(), *end = p + pixels_.rgba.size(); p != end; p += sizeof(Word)) {
        if (Channel(Load(p), 24) != kFull) return false;
    }
    return true;
}

void Surface::MakeGrey() {
    for (auto *p = Bytes(), *end = p + pixels_.rgba.size(); p != end; p += sizeof(Word)) {
        const Word word = Load(p);
        // The weights add up to 256, so white stays 255. Premultiplied channels do not exceed
        // alpha, and neither does their weighted mean.
        const Word luma = (Channel(word, 16) * 77 + Channel(word, 8) * 150 + Channel(word, 0) * 29) >> 8;
        Store(p, Channel(word, 24), luma, luma, luma);
    }
}

Surface Surface::Tinted(Colour tint) const {
    const auto level = [](float share) { return Word(std::lround(std::clamp(share, 0.0F, 1.0F) * kFull)); };
    // The tint is premultiplied as well, so each product is already premultiplied by both alphas.
    // White at alpha 0.5 gives 128 in all four, and an opaque white pixel becomes 128 throughout.
    const Word a = level(tint.a), r = Multiply(level(tint.r), a), g = Multiply(level(tint.g), a),
               b = Multiply(level(tint.b), a);
    Surface copy = *this;
    for (auto *p = copy.Bytes(), *end = p + pixels_.rgba.size(); p != end; p += sizeof(Word)) {
        const Word word = Load(p);
        Store(p, Multiply(Channel(word, 24), a), Multiply(Channel(word, 16), r), Multiply(Channel(word, 8), g),
              Multiply(Channel(word, 0), b));
    }
    return copy;
}

CairoSurface Surface::View(PixelBox part, cairo_format_t format) {
    // The view shares this memory and must not outlive it. In a surface 10 wide, the part at 3, 2
    // starts 23 words in.
    std::uint8_t* corner = Bytes() + (std::size_t(part.y) * Width() + part.x) * sizeof(Word);
    return CairoSurface(cairo_image_surface_create_for_data(corner, format, part.width, part.height, Pitch()));
}

Bitmap BitmapOfScreen(const void* words, int width, int height, int pitch) {
    Bitmap bitmap = BlankBitmap(width, height);
    std::uint8_t* out = bitmap.rgba.data();
    for (int y = 0; y < height; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(words) + std::size_t(y) * pitch;
        for (int x = 0; x < width; ++x, in += sizeof(Word), out += sizeof(Word)) {
            const Word word = Load(in);
            out[0] = Channel(word, 16);
            out[1] = Channel(word, 8);
            out[2] = Channel(word, 0);
            // The top byte of a screen word carries no alpha, so it is not copied.
            out[3] = kFull;
        }
    }
    return bitmap;
}

}  // namespace dwellmix
