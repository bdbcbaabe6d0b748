/*
 * Finds the installed bold Han faces through Fontconfig and plans for each a cut that holds only
 * the characters the game's texts need. The characters come from the text files, grouped by the
 * Han form of their language, with a few additions that every cut gets. FindHanFaces leaves out a
 * form whose font is missing, and PlanHanFonts then plans no cut for it. The recipes call Cut,
 * which leaves the subsetting to HarfBuzz.
 */
#include "tools/baker/han_fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <hb-subset.h>
#include <pango/pango.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/desktop/han_fonts.h"
#include "platform/languages.h"

namespace dwellmix::baker {
namespace {

namespace fs = std::filesystem;

/// Part of every recipe's key: change it when the same face and characters are to give another cut.
constexpr std::string_view kMethod = "han font 6";

// Makes a deleter without state from a C library's destroy function, so an Owned is no larger than
// a bare pointer.
template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

std::optional<InstalledFace> FindBold(FcConfig* config, const std::string& family) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    // Fontconfig expects both substitutions, the configured and then the default one, before it is
    // asked for a match.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(config, wanted.get(), &result));
    if (!found) return std::nullopt;

    // Fontconfig offers some other font when the family is missing.
    bool isFamily = false;
    FcChar8* name = nullptr;
    // A font can list several family names, for instance one for each language, so a match with
    // any of them will do.
    for (int i = 0; FcPatternGetString(found.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        isFamily = isFamily || family == reinterpret_cast<const char*>(name);
    }
    FcChar8* file = nullptr;
    int index = 0;
    if (!isFamily || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    // The file name belongs to the found pattern, so it is copied before that is destroyed. The
    // index picks a face within a collection and stays 0 when the pattern has none.
    return InstalledFace{reinterpret_cast<const char*>(file), index};
}

/// Adds the characters of valid UTF-8.
void AddCharacters(std::string_view utf8, std::set<char32_t>& characters) {
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte. For E4 B8 AD the length is 3, the mask 0x0F and
        // the start 4; the two following bytes bring it to 0x138 and then 0x4E2D.
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        // The second bound keeps a character cut short at the end from being read past the text.
        for (int i = 1; i < length && at + i < utf8.size(); ++i) {
            character = character << 6 | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        }
        characters.insert(character);
        at += std::size_t(length);
    }
}

std::set<char32_t> CharactersOfTexts(const Path& file) {
    std::set<char32_t> characters;
    if (!fs::exists(file)) return characters;
    // Told not to throw, the parser gives a discarded value for broken JSON. That is no object
    // either, so one check catches both cases.
    const auto texts = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (!texts.is_object()) throw BakeError(file, "is not an object of texts");
    for (const auto& text : texts) {
        // Only strings at the top level count; nested objects and lists add nothing.
        if (text.is_string()) AddCharacters(text.get_ref<const std::string&>(), characters);
    }
    return characters;
}

std::string Cut(const InstalledFace& face, const std::set<char32_t>& characters) {
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file_or_fail(face.file.c_str()));
    if (!file) throw BakeError(face.file, "cannot be read");
    const Owned<hb_face_t, hb_face_destroy> whole(hb_face_create(file.get(), unsigned(face.index)));
    const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    if (!input) throw BakeError(face.file, "no memory to cut it");
    // Characters that the face lacks are no error; the cut simply has no glyph for them.
    for (const char32_t character : characters) hb_set_add(hb_subset_input_unicode_set(input.get()), character);
    // Pango lines up a run in one font with the runs in others by the baselines of BASE, which HarfBuzz would drop:
    // it cannot cut that table, which names no glyphs, so it passes it as it is.
    hb_set_del(hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), HB_TAG('B', 'A', 'S', 'E'));
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_PASSTHROUGH_UNRECOGNIZED);
    const Owned<hb_face_t, hb_face_destroy> cut(hb_subset_or_fail(whole.get(), input.get()));
    if (!cut) throw BakeError(face.file, fmt::format("face {} cannot be cut", face.index));
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_face_reference_blob(cut.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(bytes.get(), &length);
    if (length == 0) throw BakeError(face.file, fmt::format("face {} gave an empty cut", face.index));
    // Copies the bytes, since the data belongs to the blob, which is released on return.
    return {data, length};
}

}  // namespace

HanFaces FindHanFaces() {
    HanFaces faces;
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    for (const std::string_view variant : han::kVariants) {
        const std::string family = han::SystemFamily(variant);
        if (auto face = FindBold(config.get(), family)) {
            faces.emplace(variant, std::move(*face));
        } else {
            fmt::print("The font {} is not installed: Han text in its form will be set in whatever the system has\n",
                       family);
        }
    }
    return faces;
}

std::map<std::string, Recipe> PlanHanFonts(const Path& textsFolder, const HanFaces& faces) {
    std::map<std::string_view, std::set<char32_t>> wanted;
    std::set<char32_t> ownNames;
    for (const LanguageInfo& language : AllLanguages()) {
        // Languages that share a form pool their characters into one cut. A language without a
        // text file adds none.
        wanted[han::VariantOf(language.tag)].merge(
            CharactersOfTexts(textsFolder / (std::string(language.name) + ".json")));
        AddCharacters(language.ownName, ownNames);
    }

    std::map<std::string, Recipe> recipes;
    for (const auto& [variant, face] : faces) {
        // A copy to add to. A form that no language uses starts out empty but still gets the
        // additions below.
        std::set<char32_t> characters = wanted[variant];
        // Pango measures each font by a sample of the language and by the digits, which the game's fonts would
        // otherwise leave to the whole face.
        const std::string home(han::HomeLanguageOf(variant));
        AddCharacters(pango_language_get_sample_string(pango_language_from_string(home.c_str())), characters);
        AddCharacters("0123456789", characters);
        characters.insert(ownNames.begin(), ownNames.end());
        // The face counts by path, index, size and modification time, not by its bytes, so
        // planning need not read the whole font. A file that was merely touched is cut again.
        std::string key =
            fmt::format("{} {} {} {} {} {}", kMethod, hb_version_string(), face.file.string(), face.index,
                        fs::file_size(face.file), fs::last_write_time(face.file).time_since_epoch().count());
        // The set is ordered, so equal characters give an equal key whatever order the texts had
        // them in. U+4E2D adds " 4e2d".
        for (const char32_t character : characters) key += fmt::format(" {:x}", std::uint32_t(character));
        // Captures copies, because the recipe runs after this loop's variables are gone.
        recipes.emplace(variant, Recipe{Digest(key), [face, characters] { return Cut(face, characters); }});
    }
    return recipes;
}

}  // namespace dwellmix::baker
