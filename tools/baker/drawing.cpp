/*
 * Turns an SVG into one self-contained text, with the palette and all linked drawings inside, and
 * plans a sprite whose recipe draws that text. Because the key is a digest of the same text, a
 * change in the palette or in a linked file bakes the sprite anew, and the recipe reads no file
 * when it runs. Flatten does the gathering and calls itself for each link, while Rasterise and
 * Encode do the drawing. Icons take a detour between those two: their visible part is cut out and
 * fitted into a square.
 */
#include "tools/baker/drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

namespace dwellmix::baker {
namespace {

/// Part of every recipe's key: change it when the same source is to give other pixels.
constexpr std::string_view kMethod = "picture 1, librsvg " LIBRSVG_VERSION;
// Not part of any key, so a new quality takes effect on cached pictures only together with a new
// kMethod.
constexpr const char* kJpegQuality = "93";
constexpr float kLargestSide = 4096;
// The drawing itself is at depth 0, so a chain of eight links passes and the ninth is refused.
// This is also what ends a circle of links.
constexpr int kDeepestLink = 8;
constexpr int kIconMargin = 3;
/// The palette's shadows and glows would shrink an icon and blur its silhouette.
constexpr const char* kWithoutLighting = R"css(
    [href="#contact"], [fill="url(#glow)"] { display: none }
    [filter="url(#wall-shadow)"] { filter: none })css";

// Named, since each mention of a lambda's type in an alias may be a type of its own.
struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
// For memory that GLib allocated, which has to go back through g_free.
struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};
template <class T>
using Owned = std::unique_ptr<T, GObjectUnref>;
using OwnedText = std::unique_ptr<char, GFree>;

std::string Print(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

// The node belongs to `document`, which must outlive it. The text is copied while loading and may
// be a temporary.
pugi::xml_node Parse(pugi::xml_document& document, std::string_view svg, const Path& file) {
    const auto parsed = document.load_buffer(svg.data(), svg.size());
    if (!parsed) {
        const auto line = 1 + std::ranges::count(svg.substr(0, parsed.offset), '\n');
        throw BakeError(file, fmt::format("line {}: {}", line, parsed.description()));
    }
    const auto root = document.child("svg");
    if (!root) throw BakeError(file, "the root is not <svg>");
    return root;
}

std::array<float, 2> SizeOf(const pugi::xml_node& root, const Path& file) {
    const std::array size{root.attribute("width").as_float(), root.attribute("height").as_float()};
    // A missing attribute reads as 0 and is caught here. Written as a negation, the test also
    // refuses a NaN.
    if (!(size[0] > 0 && size[1] > 0)) throw BakeError(file, "the root needs a width and a height");
    return size;
}

std::array<float, 4> SliceOf(const pugi::xml_node& root, const Path& file) {
    const auto [width, height] = SizeOf(root, file);
    std::istringstream numbers(root.attribute("data-slice").as_string("0 0 0 0"));
    float left = 0, top = 0, right = 0, bottom = 0;
    numbers >> left >> top >> right >> bottom;
    // A missing data-slice means four zeros. Fewer than four numbers, or commas between them,
    // leave the stream failed. With a width of 100, borders of 60 and 50 are refused, as they
    // would overlap.
    if (!numbers || std::min({left, top, right, bottom}) < 0 || left + right > width || top + bottom > height) {
        throw BakeError(file, "data-slice needs four borders that fit the picture");
    }
    return {left, top, right, bottom};
}

// Changes the root in place: 200 by 100 at scale 2 becomes 400 by 200, with the viewBox "0 0 200
// 100" keeping the old coordinates. A viewBox that is already there stays, since it does that job.
// Whoever needs the design size must read it before this.
void SetResolution(pugi::xml_node root, float scale, const Path& file) {
    const auto [width, height] = SizeOf(root, file);
    if (!(scale > 0) || std::max(width, height) * scale > kLargestSide) {
        throw BakeError(file, fmt::format("a baked side must be from 1 to {} pixels", kLargestSide));
    }
    if (!root.attribute("viewBox")) {
        root.append_attribute("viewBox") = fmt::format("0 0 {} {}", width, height).c_str();
        // Rounding to whole pixels must not leave a sliver of a side empty.
        if (!root.attribute("preserveAspectRatio")) root.append_attribute("preserveAspectRatio") = "none";
    }
    // For instance, 33 by 20 at scale 0.5 gives 17 by 10, which no longer has quite the old
    // proportions. A very thin side still gets one pixel.
    root.attribute("width") = std::max(1L, std::lround(width * scale));
    root.attribute("height") = std::max(1L, std::lround(height * scale));
}

/// SVG text that needs no other file: it holds the palette and every drawing that it links.
std::string Flatten(pugi::xml_node root, float scale, const Path& file, const std::string& definitions, int depth) {
    if (depth > kDeepestLink) throw BakeError(file, "links to itself");
    // These checks run for linked drawings too, as each one passes through here.
    if (root.select_node("//text")) throw BakeError(file, "<text> cannot be translated; use a label");
    if (root.select_node("//feDropShadow")) throw BakeError(file, "librsvg drops <feDropShadow>; blur and offset");
    SetResolution(root, scale, file);

    for (const auto& link : root.select_nodes("//image/@href | //image/@xlink:href")) {
        // A link counts from the folder of the drawing that holds it, not from that of the
        // outermost one.
        const Path linked = (file.parent_path() / link.attribute().value()).lexically_normal();
        if (!std::filesystem::is_regular_file(linked)) throw BakeError(file, "links the missing " + linked.string());
        pugi::xml_document document;
        const auto linkedRoot = Parse(document, ReadFile(linked), linked);
        // librsvg draws a linked picture at that picture's own size first, so one shown larger has to grow.
        const float growth = scale * link.parent().attribute("width").as_float() / SizeOf(linkedRoot, linked)[0];
        // A drawing 100 wide, shown 300 wide at scale 2, is flattened at scale 6. One shown
        // smaller, or without a width on its <image>, stays at its own size.
        const std::string svg = Flatten(linkedRoot, std::max(1.0F, growth), linked, definitions, depth + 1);
        const OwnedText encoded(g_base64_encode(reinterpret_cast<const guchar*>(svg.data()), svg.size()));
        link.attribute() = fmt::format("data:image/svg+xml;base64,{}", encoded.get()).c_str();
    }

    pugi::xml_document palette;
    palette.load_string(definitions.c_str());
    // Every level gets its own copy, because an SVG inside an <image> is a separate document that
    // cannot reach the definitions outside it.
    root.prepend_copy(palette.first_child());
    return Print(root);
}

// Takes over the error and frees it once the message is copied. Without an error it falls back on
// a general message.
BakeError Failure(GError* error, const Path& file) {
    BakeError failure(file, error ? error->message : "cannot be drawn");
    g_clear_error(&error);
    return failure;
}

Owned<GdkPixbuf> Rasterise(const std::string& svg, const Path& file) {
    GError* error = nullptr;
    // The stream does not copy the text, so `svg` must outlive the loading, which is finished when
    // the next call returns.
    const Owned<GInputStream> stream(g_memory_input_stream_new_from_data(svg.data(), gssize(svg.size()), nullptr));
    // Linked drawings sit in the text as long base64 attributes, and the flag lifts the XML
    // parser's limits on size.
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!handle) throw Failure(error, file);
    Owned<GdkPixbuf> pixels(rsvg_handle_get_pixbuf(handle.get()));
    if (!pixels) throw Failure(error, file);
    return pixels;
}

std::string Encode(GdkPixbuf* pixels, bool jpeg, const Path& file) {
    GError* error = nullptr;
    char* bytes = nullptr;
    gsize size = 0;
    const bool saved =
        jpeg ? gdk_pixbuf_save_to_buffer(pixels, &bytes, &size, "jpeg", &error, "quality", kJpegQuality, nullptr)
             : gdk_pixbuf_save_to_buffer(pixels, &bytes, &size, "png", &error, nullptr);
    if (!saved) throw Failure(error, file);
    // The string copies the bytes before the temporary owner frees GLib's buffer at the end of the
    // statement.
    return {OwnedText(bytes).get(), size};
}

/// The smallest part of a picture that holds all its visible pixels.
Owned<GdkPixbuf> Trim(GdkPixbuf* pixels, const Path& file) {
    // Expects four bytes a pixel with alpha last. Right and bottom are exclusive: visible pixels
    // in columns 3 to 6 give left 3, right 7 and a width of 4.
    const int width = gdk_pixbuf_get_width(pixels), height = gdk_pixbuf_get_height(pixels);
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const guint8* row = gdk_pixbuf_read_pixels(pixels) + std::ptrdiff_t{y} * gdk_pixbuf_get_rowstride(pixels);
        for (int x = 0; x < width; ++x) {
            if (row[4 * x + 3] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) throw BakeError(file, "is empty, so it has no icon");
    // Shares the pixels instead of copying them and holds a reference to the whole picture, so the
    // caller may let go of that.
    return Owned<GdkPixbuf>(gdk_pixbuf_new_subpixbuf(pixels, left, top, right - left, bottom - top));
}

Owned<GdkPixbuf> FitInSquare(GdkPixbuf* pixels, int side, float stretch) {
    const float width = float(gdk_pixbuf_get_width(pixels)), height = float(gdk_pixbuf_get_height(pixels)) * stretch;
    // With a side of 38 there is room for 32: ink of 64 by 32 gets scale 0.5 and lands as 32 by 16
    // at (3, 11). A stretch of 2 makes it 32 by 32. Rounding up keeps a thin shape from vanishing.
    const float scale = float(side - 2 * kIconMargin) / std::max(width, height);
    const int across = int(std::ceil(width * scale)), down = int(std::ceil(height * scale));
    const Owned<GdkPixbuf> scaled(gdk_pixbuf_scale_simple(pixels, across, down, GDK_INTERP_BILINEAR));

    Owned<GdkPixbuf> square(gdk_pixbuf_new(GDK_COLORSPACE_RGB, true, 8, side, side));
    // A new pixbuf holds arbitrary memory, so the border has to be cleared to transparent.
    gdk_pixbuf_fill(square.get(), 0);
    gdk_pixbuf_copy_area(scaled.get(), 0, 0, across, down, square.get(), (side - across) / 2, (side - down) / 2);
    return square;
}

}  // namespace

DrawingReader::DrawingReader(const Path& palette) {
    pugi::xml_document document;
    // Kept as text, since each flattened drawing parses and copies it anew.
    definitions_ = Print(Parse(document, ReadFile(palette), palette).child("defs"));
}

SpritePlan DrawingReader::Plan(const Path& file) const {
    return Plan(file.stem(), ReadFile(file), file);
}

SpritePlan DrawingReader::Plan(const std::string& name, std::string_view svg, const Path& origin) const {
    pugi::xml_document document;
    const auto root = Parse(document, svg, origin);
    const std::string format = root.attribute("data-format").as_string("png");
    if (format != "png" && format != "jpeg") throw BakeError(origin, "data-format is either png or jpeg");

    // Size and slice are read before Flatten, which overwrites the root's width and height with
    // baked pixels.
    SpritePlan plan{name, name + "." + format, SizeOf(root, origin), SliceOf(root, origin)};
    std::string whole = Flatten(root, root.attribute("data-scale").as_float(1), origin, definitions_, 0);
    plan.pixels.key = Digest(std::string(kMethod) + whole);
    plan.pixels.make = [whole = std::move(whole), format, origin] {
        return Encode(Rasterise(whole, origin).get(), format == "jpeg", origin);
    };
    return plan;
}

SpritePlan DrawingReader::PlanIcon(const std::string& name, const Path& file, int side, float stretch) const {
    pugi::xml_document document;
    auto root = Parse(document, ReadFile(file), file);
    // Added before flattening, so the rules become part of the key. They do not reach into linked
    // drawings, which are documents of their own.
    root.append_child("style").text() = kWithoutLighting;

    SpritePlan plan{name, name + ".png", {float(side), float(side)}};
    // Drawn at its design size and scaled afterwards; data-scale and data-format play no part in
    // an icon.
    std::string whole = Flatten(root, 1, file, definitions_, 0);
    // Side, margin and stretch act only after the drawing, so the text does not show them and the
    // key must name them.
    plan.pixels.key = Digest(fmt::format("{}, icon {} {} {}{}", kMethod, side, kIconMargin, stretch, whole));
    plan.pixels.make = [whole = std::move(whole), side, stretch, file] {
        const auto ink = Trim(Rasterise(whole, file).get(), file);
        return Encode(FitInSquare(ink.get(), side, stretch).get(), false, file);
    };
    return plan;
}

}  // namespace dwellmix::baker
