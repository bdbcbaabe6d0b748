// Text that Pango has set, and its pixels at any scale.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/desktop/rich_text.h"
#include "platform/desktop/surface.h"

// Pango's own tags, named here so that its headers stay out of this one.
using PangoContext = struct _PangoContext;  // NOLINT(bugprone-reserved-identifier)
using PangoLayout = struct _PangoLayout;    // NOLINT(bugprone-reserved-identifier)

namespace dwellmix {

struct GObjectCloser {
    void operator()(void* object) const;
};

class PangoTextBlock final : public TextBlock {
public:
    /// All text is laid out unhinted at this size and then scaled, since Pango takes milliseconds to find the fonts
    /// for each new size. The context's font must have it.
    static constexpr float kLayoutSize = 64;

    struct Raster {
        Surface pixels;
        /// The block's top left corner among them, at a whole pixel.
        Vec2 corner;
    };

    PangoTextBlock(PangoContext& context, std::string_view text, const TextStyle& style, Vec2 box);

    Vec2 Size() const override { return bounds_.Size() * scale_; }
    std::u32string_view Characters() const override { return characters_; }

    /// Drawn so that the block, without its outline, measures `size` pixels.
    Raster Rasterise(Vec2 size) const;
    /// Each character's part of the block, in shares of its size from the top left. They do not overlap, and those at
    /// the rim reach far out to take in the outline.
    std::span<const Rect> CharacterCells() const;

private:
    void Fit(Vec2 box, bool wrap);
    void DrawLetters(cairo_t* canvas) const;

    std::unique_ptr<PangoLayout, GObjectCloser> layout_;
    std::vector<TextSpan> spans_;
    std::u32string characters_;
    Colour outline_;
    /// In the layout's pixels, y down.
    Rect bounds_;
    /// Design pixels to one of the layout's.
    float scale_;
    mutable std::vector<Rect> cells_;
};

}  // namespace dwellmix
