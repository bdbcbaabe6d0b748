/*
 * Decodes pixels on demand or ahead of need, and answers questions of opacity from a coarse grid
 * that is sampled once. `DecodeAhead` leaves a future that the next `Decode` takes away, so later
 * calls decode anew. `AlphaAt` fills the grid, and `DrawnShare` derives its bounds from it and
 * keeps them.
 */
#include "platform/picture.h"

#include <algorithm>
#include <chrono>

namespace dwellmix {
namespace {

/// A finger does not tell finer detail than this many cells along a side.
constexpr int kAlphaCells = 128;

std::vector<std::uint8_t> SampleAlpha(const Bitmap& bitmap) {
    std::vector<std::uint8_t> cells(std::size_t{kAlphaCells} * kAlphaCells);
    // Without pixels the cells stay zero, so the picture counts as wholly transparent.
    if (bitmap.Empty()) return cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Samples the middle of a cell: at a width of 256, cell 0 reads column 1 * 256 / 128 / 2 =
        // 1.
        const std::size_t x = (i % kAlphaCells * 2 + 1) * bitmap.width / kAlphaCells / 2;
        const std::size_t y = (i / kAlphaCells * 2 + 1) * bitmap.height / kAlphaCells / 2;
        cells[i] = bitmap.rgba[(y * bitmap.width + x) * 4 + 3];
    }
    return cells;
}

}  // namespace

Picture::Picture(std::string name, Vec2 size, Insets slice, Decoder decoder)
    : name_(std::move(name)), size_(size), slice_(slice), decoder_(std::move(decoder)) {}

Bitmap Picture::Decode() const {
    std::future<Bitmap> ahead;
    {
        const std::scoped_lock lock(aheadLock_);
        // Moving the future out leaves `ahead_` invalid, so just one caller gets these pixels. The
        // wait in `get` happens after the lock is released.
        ahead = std::move(ahead_);
    }
    return ahead.valid() ? ahead.get() : DecodeNow();
}

Bitmap Picture::DecodeNow() const {
    const std::scoped_lock lock(decoderLock_);
    return decoder_();
}

void Picture::DecodeAhead() const {
    const std::scoped_lock lock(aheadLock_);
    if (cache || ahead_.valid()) return;
    // The task may use `this`: `ahead_` is declared after the decoder and its lock, so it is
    // destroyed before them, and a future from std::async waits for its task.
    ahead_ = std::async(std::launch::async, [this] { return DecodeNow(); });
}

bool Picture::IsDecodingAhead() const {
    const std::scoped_lock lock(aheadLock_);
    return ahead_.valid() && ahead_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

float Picture::AlphaAt(Vec2 share) const {
    if (coarseAlpha_.empty()) coarseAlpha_ = SampleAlpha(Decode());
    // A share of exactly 1 would give cell 128, so it is clamped to 127.
    const auto cell = [](float along) { return std::clamp(int(along * kAlphaCells), 0, kAlphaCells - 1); };
    // Rows run from the top but shares from the bottom, hence 1 - y.
    return float(coarseAlpha_[cell(1 - share.y) * kAlphaCells + cell(share.x)]) / 255;
}

Rect Picture::DrawnShare() const {
    if (drawnShare_) return *drawnShare_;
    // Fainter than this is a soft shadow or an edge's blur, not the thing drawn.
    constexpr std::uint8_t kFaint = 24;
    // Called only to have the grid filled.
    AlphaAt({0, 0});
    int left = kAlphaCells, right = -1, top = kAlphaCells, bottom = -1;
    for (int row = 0; row < kAlphaCells; ++row) {
        for (int column = 0; column < kAlphaCells; ++column) {
            if (coarseAlpha_[std::size_t(row) * kAlphaCells + column] < kFaint) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    const float cell = 1.0F / kAlphaCells;
    // `right` is still -1 when no cell was opaque enough. Otherwise the bounds include the
    // outermost cells whole: rows 0 to 63 give y from 1 - 64 / 128 = 0.5 to 1.
    drawnShare_ = right < 0 ? Rect{{0, 0}, {1, 1}}
                            : Rect{{left * cell, 1 - (bottom + 1) * cell}, {(right + 1) * cell, 1 - top * cell}};
    return *drawnShare_;
}

Sprite MakeSprite(std::string name, Bitmap pixels) {
    const Vec2 size(pixels.width, pixels.height);
    // The decoder owns the pixels and returns a copy, so the sprite can be decoded repeatedly.
    return std::make_shared<Picture>(std::move(name), size, Insets{}, [pixels = std::move(pixels)] { return pixels; });
}

}  // namespace dwellmix
