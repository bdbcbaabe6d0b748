/*
 * Lays text out once at a fixed size, then works out one scale that fits it into its box. The
 * constructor cleans and parses the text, gives the layout its attributes and ends with the
 * fitting, which settles the bounds that drawing and character cells both measure from.
 * Rasterising replays the same layout through a cairo transform, outline first and letters over
 * it, so no new layout is needed for another size. Character cells are worked out on the first
 * request and kept.
 */
#include "platform/desktop/pango_text_block.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <glm/common.hpp>

namespace dwellmix {
namespace {

// Widths of strokes, as shares of the font's size.
constexpr float kOutlineStroke = 0.28F;
// How far below the letters the outline is drawn.
constexpr float kOutlineDrop = 0.045F;
/// Comfortaa's boldest weight is too thin for the game's look. Noto's is not, and its dense letters would clog.
constexpr float kThickening = 0.04F;
// Takes the place of `kThickening` when there is an outline, while `kBoldThickening` is added to
// whichever applies.
constexpr float kOutlinedThickening = 0.055F;
constexpr float kBoldThickening = 0.03F;

/// Between lines, as a share of the font's size.
constexpr float kLeading = 0.18F;
// One pass of the fitting loop takes off little more than this allows, about 6%.
constexpr float kShrinkStep = 0.94F;
/// Wrapped text shrinks to this share of its size before words are broken, and to the second before giving up.
constexpr float kLeastWithWholeWords = 0.55F;
constexpr float kLeastWrapped = 0.01F;
// In shares of the block's size, like the cells that it widens.
constexpr float kFarOut = 1000;

float Pixels(int pangoUnits) {
    return float(pangoUnits) / PANGO_SCALE;
}

Rect Pixels(const PangoRectangle& box) {
    return {{Pixels(box.x), Pixels(box.y)}, {Pixels(box.x + box.width), Pixels(box.y + box.height)}};
}

// Pango needs valid UTF-8, and every later byte offset counts in the repaired text, not in the
// caller's.
std::string ValidUtf8(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), gssize(text.size())), g_free);
    return valid.get();
}

PangoAlignment Alignment(TextAlign align) {
    return align == TextAlign::Left    ? PANGO_ALIGN_LEFT
           : align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                       : PANGO_ALIGN_CENTER;
}

// Sizes go in relative to the base, which stands for the layout's own font size: a span of 30 in a
// base of 20 gets a scale of 1.5. The last span's end is left open, so it runs to the end of the
// text.
void SetAttributes(PangoLayout* layout, const RichText& text, float baseSize) {
    PangoAttrList* list = pango_attr_list_new();
    // Otherwise Pango would add hyphens of its own where a word is broken.
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    for (std::size_t i = 0; i < text.spans.size(); ++i) {
        const TextSpan& span = text.spans[i];
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = span.start;
            if (i + 1 < text.spans.size()) attribute->end_index = text.spans[i + 1].start;
            pango_attr_list_insert(list, attribute);
        };
        // The colour is drawn from the span; the attribute only makes the span a run of its own.
        add(pango_attr_foreground_new(guint16(i), 0, 0));
        if (span.size != baseSize) add(pango_attr_scale_new(span.size / baseSize));
        if (span.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

// Asked of the font that a run really got, since Pango may take another family for letters that
// the first one lacks.
bool IsComfortaa(PangoFont* font) {
    PangoFontDescription* description = pango_font_describe(font);
    const bool is = g_str_has_prefix(pango_font_description_get_family(description), "Comfortaa");
    pango_font_description_free(description);
    return is;
}

void SetColour(cairo_t* canvas, Colour colour) {
    cairo_set_source_rgba(canvas, colour.r, colour.g, colour.b, colour.a);
}

using LayoutIterator = std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)>;

}  // namespace

void GObjectCloser::operator()(void* object) const {
    g_object_unref(object);
}

PangoTextBlock::PangoTextBlock(PangoContext& context, std::string_view text, const TextStyle& style, Vec2 box)
    : layout_(pango_layout_new(&context)), outline_(style.outline), scale_(std::max(style.size, 1.0F) / kLayoutSize) {
    RichText rich = ParseRichText(ValidUtf8(text), style);
    // One entry for each code point, in the order in which `CharacterCells` numbers its cells.
    for (const char* at = rich.plain.c_str(); *at; at = g_utf8_next_char(at))
        characters_ += char32_t(g_utf8_get_char(at));
    pango_layout_set_text(layout_.get(), rich.plain.c_str(), -1);
    pango_layout_set_alignment(layout_.get(), Alignment(style.align));
    pango_layout_set_spacing(layout_.get(), int(kLeading * kLayoutSize * PANGO_SCALE));
    SetAttributes(layout_.get(), rich, style.size);
    spans_ = std::move(rich.spans);
    Fit(box, style.wrap && box.x > 0);
}

// Unwrapped text shrinks once, by exactly what it lacks. Wrapped text breaks anew at each scale,
// as a smaller scale makes the layout wider: a box of 320 is 640 layout pixels at 0.5 and 1280 at
// 0.25. So it shrinks in small steps and is measured after each.
void PangoTextBlock::Fit(Vec2 box, bool wrap) {
    // By how much the text has to shrink as it is broken now.
    const auto measure = [&] {
        // The cap keeps the width within an int when the scale gets tiny.
        if (wrap) pango_layout_set_width(layout_.get(), int(std::min(box.x / scale_ * PANGO_SCALE, 1e9F)));
        PangoRectangle logical{};
        pango_layout_get_extents(layout_.get(), nullptr, &logical);
        bounds_ = Pixels(logical);
        // A limit of zero or less is no limit. A need of 125 in a room of 100 gives 0.8.
        const auto room = [](float limit, float need) { return limit > 0 && need > limit ? limit / need : 1; };
        return std::min(room(box.x, Size().x), room(box.y, Size().y));
    };

    const float fullScale = scale_;
    float fit = measure();
    while (wrap && fit < 1 && scale_ > fullScale * kLeastWrapped) {
        // A full step by `fit` could overshoot, since new line breaks may already save the height.
        // The last factor keeps the loop moving when `fit` is just below 1.
        scale_ *= std::max(fit, kShrinkStep) * 0.999F;
        if (scale_ < fullScale * kLeastWithWholeWords) pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        fit = measure();
    }
    // Does nothing if the loop ended in a fit, and otherwise squeezes in what is still too large.
    scale_ *= fit;
}

PangoTextBlock::Raster PangoTextBlock::Rasterise(Vec2 size) const {
    PangoRectangle inkBox{};
    pango_layout_get_extents(layout_.get(), &inkBox, nullptr);
    if (inkBox.width <= 0 || inkBox.height <= 0) return {Surface(0, 0), {0, 0}};

    const Vec2 scale = size / bounds_.Size();
    // Half of a stroke falls outside the letter. With an outline this is (0.14 + 0.045) * 64 =
    // 11.84 layout pixels.
    const float margin =
        (outline_.a > 0 ? kOutlineStroke / 2 + kOutlineDrop : kThickening + kBoldThickening) * kLayoutSize;
    const Rect ink = Pixels(inkBox);
    // Rounded outwards to whole pixels, with one to spare for soft edges, which also puts the
    // corner on a whole pixel.
    const Vec2 min = glm::floor((ink.min - margin - bounds_.min) * scale) - 1.0F;
    const Vec2 max = glm::ceil((ink.max + margin - bounds_.min) * scale) + 1.0F;

    Raster raster{Surface(int(max.x - min.x), int(max.y - min.y)), -min};
    const Canvas owner(cairo_create(raster.pixels.View().get()));
    cairo_t* canvas = owner.get();
    // Cairo applies the last of these to a point first: the block's corner goes to the origin,
    // then is scaled, then moved in by the margin.
    cairo_translate(canvas, -min.x, -min.y);
    cairo_scale(canvas, scale.x, scale.y);
    cairo_translate(canvas, -bounds_.min.x, -bounds_.min.y);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    // Stroked before the letters, which then cover its inner half.
    if (outline_.a > 0) {
        cairo_move_to(canvas, 0, kOutlineDrop * kLayoutSize);
        pango_cairo_layout_path(canvas, layout_.get());
        SetColour(canvas, outline_);
        cairo_set_line_width(canvas, kOutlineStroke * kLayoutSize);
        cairo_stroke(canvas);
    }
    DrawLetters(canvas);
    return raster;
}

void PangoTextBlock::DrawLetters(cairo_t* canvas) const {
    const LayoutIterator at(pango_layout_get_iter(layout_.get()), pango_layout_iter_free);
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(at.get());
        // A line's end comes as a null run. `continue` still goes through the loop's condition,
        // and so on to the next run.
        if (!run || !run->item->analysis.font) continue;
        // The last span that starts at or before the run: with starts 0, 5 and 12, a run at byte 5
        // finds 12 and steps back to 5. This needs a first span that starts no later than the
        // first run.
        const TextSpan& span =
            *--std::ranges::upper_bound(spans_, std::size_t(run->item->offset), {}, &TextSpan::start);
        PangoFont* font = run->item->analysis.font;
        float stroke = span.bold ? kBoldThickening : 0;
        if (IsComfortaa(font)) stroke += outline_.a > 0 ? kOutlinedThickening : kThickening;

        PangoRectangle place{};
        pango_layout_iter_get_run_extents(at.get(), nullptr, &place);
        cairo_move_to(canvas, Pixels(place.x), Pixels(pango_layout_iter_get_baseline(at.get())));
        pango_cairo_glyph_string_path(canvas, font, run->glyphs);
        SetColour(canvas, span.colour);
        // Keeps the path, so that the stroke that thickens the letter follows the same edge.
        cairo_fill_preserve(canvas);
        cairo_set_line_width(canvas, stroke * kLayoutSize);
        cairo_stroke(canvas);
    } while (pango_layout_iter_next_run(at.get()));
}

std::span<const Rect> PangoTextBlock::CharacterCells() const {
    if (!cells_.empty() || characters_.empty()) return cells_;
    cells_.resize(characters_.size());
    const char* text = pango_layout_get_text(layout_.get());
    const LayoutIterator at(pango_layout_get_iter(layout_.get()), pango_layout_iter_free);
    bool firstLine = true;
    do {
        const PangoLayoutLine& line = *pango_layout_iter_get_line_readonly(at.get());
        int top = 0, bottom = 0;
        pango_layout_iter_get_line_yrange(at.get(), &top, &bottom);
        const char *start = text + line.start_index, *end = start + line.length;
        // Counted afresh for each line, because a separator between lines belongs to neither and
        // would shift the cells after it.
        auto index = std::size_t(g_utf8_pointer_to_offset(text, start));
        for (const char* letter = start; letter < end; letter = g_utf8_next_char(letter)) {
            PangoRectangle place{};
            pango_layout_index_to_pos(layout_.get(), int(letter - text), &place);
            // Height comes from the line, not the letter, so all cells of a line share their top
            // and can be joined into runs.
            const Rect pixels = Pixels(PangoRectangle{place.x, top, place.width, bottom - top});
            Rect& cell = cells_[index++];
            // With bounds from 10 to 210, a letter from 60 to 80 spans the shares 0.25 to 0.35.
            cell = {(pixels.min - bounds_.min) / bounds_.Size(), (pixels.max - bounds_.min) / bounds_.Size()};
            if (letter == start) cell.min.x = -kFarOut;
            if (g_utf8_next_char(letter) >= end) cell.max.x = kFarOut;
            if (firstLine) cell.min.y = -kFarOut;
            if (pango_layout_iter_at_last_line(at.get())) cell.max.y = kFarOut;
        }
        firstLine = false;
    } while (pango_layout_iter_next_line(at.get()));
    return cells_;
}

}  // namespace dwellmix
