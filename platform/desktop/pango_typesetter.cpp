#include "platform/desktop/pango_typesetter.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/desktop/han_fonts.h"
#include "platform/desktop/pango_text_block.h"
#include "platform/files.h"
#include "platform/log.h"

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

/// The system's fonts and the packaged cuts of its Han faces, under a configuration of their own, so that the
/// system's configuration stays as it is.
struct Fonts {
    /// Null for the system's alone.
    FcConfig* config = nullptr;
    /// The forms that the cuts hold.
    std::vector<std::string_view> variants;
};

std::string EscapedXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        escaped += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : letter == '>' ? "&gt;" : std::string(1, letter);
    }
    return escaped;
}

/// Whether the family names exactly this file, and nothing else.
bool IsFamilyOf(FcConfig* config, const std::string& family, const std::string& file) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    FcChar8* found = nullptr;
    const bool is = fonts && fonts->nfont == 1 &&
                    FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &found) == FcResultMatch &&
                    file == reinterpret_cast<const char*>(found);
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return is;
}

Fonts MakeFonts(const FileStore& files) {
    std::vector<std::pair<std::string_view, std::string>> cuts;
    for (const std::string_view variant : han::kVariants) {
        std::string file = files.PackagedPath(han::PackagedFile(variant));
        if (FileExists(file)) {
            cuts.emplace_back(variant, std::move(file));
        } else {
            LogWarning("Han text in its {} form is set in the system's fonts alone: {} is missing", variant, file);
        }
    }
    if (cuts.empty()) return {};

    // The cuts keep the names of the faces that they were cut from, and must not be taken for them. Pango measures each
    // font by a sample of the language, with fontconfig's choice of fonts behind it: there, in the language written in
    // a cut's form, the cut goes before the whole face, and outranks what fontconfig only prefers.
    std::string rules = "<fontconfig>";
    for (const auto& [variant, file] : cuts) {
        rules +=
            fmt::format(R"(<match target="scan"><test name="file"><string>{}</string></test>)"
                        R"(<edit name="family" mode="assign_replace"><string>{}</string></edit></match>)"
                        R"(<match><test name="lang"><string>{}</string></test>)"
                        R"(<test name="family"><string>{}</string></test>)"
                        R"(<edit name="family" mode="prepend" binding="strong"><string>{}</string></edit></match>)",
                        EscapedXml(file), han::PackagedFamily(variant), han::HomeLanguageOf(variant),
                        han::SystemFamily(variant), han::PackagedFamily(variant));
    }
    rules += "</fontconfig>";
    Fonts fonts{FcInitLoadConfigAndFonts(), {}};
    if (!fonts.config ||
        !FcConfigParseAndLoadFromMemory(fonts.config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue)) {
        LogWarning("Han text is set in the system's fonts alone: fontconfig takes no fonts of the game's own");
        return {};
    }
    for (const auto& [variant, file] : cuts) {
        const bool added = FcConfigAppFontAddFile(fonts.config, reinterpret_cast<const FcChar8*>(file.c_str()));
        if (added && IsFamilyOf(fonts.config, han::PackagedFamily(variant), file)) {
            fonts.variants.push_back(variant);
        } else {
            LogWarning("Han text in its {} form is set in the system's fonts alone: {} cannot be read", variant, file);
        }
    }
    return fonts;
}

/// Made once for each packaged folder, since fontconfig takes a while to read the system's fonts, and kept.
const Fonts& FontsOf(const FileStore& files) {
    static std::mutex lock;
    static std::map<std::string, Fonts> made;
    const std::scoped_lock locked(lock);
    const std::string key = files.PackagedPath(han::PackagedFile(han::kVariants[0]));
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, MakeFonts(files)).first;
    return found->second;
}

/// Pango's font maps are for one thread each, like the default one.
PangoFontMap* FontMapOf(const Fonts& fonts) {
    if (!fonts.config) return pango_cairo_font_map_get_default();
    thread_local std::map<FcConfig*, std::unique_ptr<PangoFontMap, GObjectCloser>> maps;
    auto& map = maps[fonts.config];
    if (!map) {
        map.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), fonts.config);
    }
    return map.get();
}

std::unique_ptr<PangoContext, GObjectCloser> MakeContext(const Fonts& fonts, std::string_view tag) {
    std::unique_ptr<PangoContext, GObjectCloser> context(pango_font_map_create_context(FontMapOf(fonts)));
    pango_context_set_language(context.get(), pango_language_from_string(std::string(tag).c_str()));
    pango_context_set_round_glyph_positions(context.get(), false);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);

    // The cut before the whole face, which sets what the cut lacks.
    const std::string_view variant = han::VariantOf(tag);
    const bool isCut = std::ranges::find(fonts.variants, variant) != fonts.variants.end();
    const std::string name = fmt::format("Comfortaa,Noto Sans,Noto Sans Devanagari,{}{}, Bold {}px",
                                         isCut ? han::PackagedFamily(variant) + "," : "", han::SystemFamily(variant),
                                         PangoTextBlock::kLayoutSize);
    PangoFontDescription* font = pango_font_description_from_string(name.c_str());
    pango_context_set_font_description(context.get(), font);
    pango_font_description_free(font);
    return context;
}

}  // namespace

struct PangoTypesetter::State {
    const Fonts& fonts;
    std::string language;
    std::unique_ptr<PangoContext, GObjectCloser> context;
    Blocks recent, older;
};

PangoTypesetter::PangoTypesetter() {
    static const Fonts systemFonts;
    state_ = std::make_unique<State>(State{systemFonts, "en", MakeContext(systemFonts, "en")});
}

PangoTypesetter::PangoTypesetter(const FileStore& files) {
    const Fonts& fonts = FontsOf(files);
    state_ = std::make_unique<State>(State{fonts, "en", MakeContext(fonts, "en")});
}

PangoTypesetter::~PangoTypesetter() = default;

std::shared_ptr<const TextBlock> PangoTypesetter::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    Request request{std::string(text), style, box};
    auto& [fonts, language, context, recent, older] = *state_;
    if (const auto found = recent.find(request); found != recent.end()) return found->second;

    const auto found = older.find(request);
    auto block = found != older.end() ? found->second : std::make_shared<PangoTextBlock>(*context, text, style, box);
    if (recent.size() >= kRemembered) older = std::exchange(recent, {});
    recent.emplace(std::move(request), block);
    return block;
}

void PangoTypesetter::SetLanguage(std::string_view tag) {
    if (state_->language == tag) return;
    // A new context, because changing the old one would reflow the blocks that are still on screen.
    state_ = std::make_unique<State>(State{state_->fonts, std::string(tag), MakeContext(state_->fonts, tag)});
}

}  // namespace dwellmix
