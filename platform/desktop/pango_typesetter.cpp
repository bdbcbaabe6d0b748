#include "platform/desktop/pango_typesetter.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <unordered_map>
#include <utility>

#include "platform/desktop/pango_text_block.h"

namespace dwellmix {
namespace {

/// A block is forgotten once this many others, and at most twice as many, have been set since it was last asked for.
constexpr std::size_t kRemembered = 400;

struct Request {
    std::string text;
    TextStyle style;
    Vec2 box;

    bool operator==(const Request&) const = default;
};

struct HashOfText {
    std::size_t operator()(const Request& request) const { return std::hash<std::string>()(request.text); }
};

using Blocks = std::unordered_map<Request, std::shared_ptr<const TextBlock>, HashOfText>;

/// Han characters take other forms in each of the languages that use them.
std::string_view HanVariant(std::string_view tag) {
    return tag.starts_with("ja") ? "JP" : tag.starts_with("ko") ? "KR" : "SC";
}

std::unique_ptr<PangoContext, GObjectCloser> MakeContext(std::string_view tag) {
    std::unique_ptr<PangoContext, GObjectCloser> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_context_set_language(context.get(), pango_language_from_string(std::string(tag).c_str()));
    pango_context_set_round_glyph_positions(context.get(), false);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);

    const std::string name = fmt::format("Comfortaa,Noto Sans,Noto Sans Devanagari,Noto Sans CJK {}, Bold {}px",
                                         HanVariant(tag), PangoTextBlock::kLayoutSize);
    PangoFontDescription* font = pango_font_description_from_string(name.c_str());
    pango_context_set_font_description(context.get(), font);
    pango_font_description_free(font);
    return context;
}

}  // namespace

struct PangoTypesetter::State {
    std::string language;
    std::unique_ptr<PangoContext, GObjectCloser> context;
    Blocks recent, older;
};

PangoTypesetter::PangoTypesetter() {
    SetLanguage("en");
}

PangoTypesetter::~PangoTypesetter() = default;

std::shared_ptr<const TextBlock> PangoTypesetter::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    Request request{std::string(text), style, box};
    auto& [language, context, recent, older] = *state_;
    if (const auto found = recent.find(request); found != recent.end()) return found->second;

    const auto found = older.find(request);
    auto block = found != older.end() ? found->second : std::make_shared<PangoTextBlock>(*context, text, style, box);
    if (recent.size() >= kRemembered) older = std::exchange(recent, {});
    recent.emplace(std::move(request), block);
    return block;
}

void PangoTypesetter::SetLanguage(std::string_view tag) {
    if (state_ && state_->language == tag) return;
    // A new context, because changing the old one would reflow the blocks that are still on screen.
    state_ = std::make_unique<State>(State{std::string(tag), MakeContext(tag)});
}

}  // namespace dwellmix
