#include "platform/desktop/resample.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dwellmix {
namespace {

/// Bilinear filtering is several times quicker than Cairo's better one, and starts to skip pixels below this scale.
constexpr double kLeastBilinearScale = 0.6;

struct Span {
    int start, length;
};

/// The two borders of one side and the middle between them.
std::array<Span, 3> Cut(int length, float before, float after) {
    const int first = std::min(int(std::lround(before)), length);
    const int last = std::min(int(std::lround(after)), length - first);
    return {{{0, first}, {first, length - first - last}, {length - last, last}}};
}

/// Borders that meet leave no middle to stretch, so a pixel next to the joint stands in.
Span AtLeastOnePixel(Span span, int limit) {
    return span.length > 0 ? span : Span{std::min(span.start, limit - 1), 1};
}

void Stretch(Surface& source, PixelBox from, Surface& target, PixelBox to) {
    const double scaleX = double(to.width) / from.width, scaleY = double(to.height) / from.height;
    const Canvas canvas(cairo_create(target.View(to).get()));
    cairo_scale(canvas.get(), scaleX, scaleY);
    cairo_set_source_surface(canvas.get(), source.View(from).get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(canvas.get());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(
        pattern, std::min(scaleX, scaleY) < kLeastBilinearScale ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(canvas.get());
}

}  // namespace

Surface Resample(Surface source, Insets from, int width, int height, Insets to) {
    if (width == source.Width() && height == source.Height() && from == to) return source;

    const auto fromColumns = Cut(source.Width(), from.left, from.right);
    const auto fromRows = Cut(source.Height(), from.top, from.bottom);
    const auto toColumns = Cut(width, to.left, to.right);
    const auto toRows = Cut(height, to.top, to.bottom);
    Surface target(width, height);
    for (std::size_t row = 0; row < toRows.size(); ++row) {
        for (std::size_t column = 0; column < toColumns.size(); ++column) {
            const Span toX = toColumns[column], toY = toRows[row];
            if (toX.length == 0 || toY.length == 0) continue;
            const Span x = AtLeastOnePixel(fromColumns[column], source.Width());
            const Span y = AtLeastOnePixel(fromRows[row], source.Height());
            Stretch(source, {x.start, y.start, x.length, y.length}, target,
                    {toX.start, toY.start, toX.length, toY.length});
        }
    }
    return target;
}

}  // namespace dwellmix
