/*
 * Checks the Pango typesetter from tag parsing through layout to drawn pixels. The first tests
 * look at characters and sizes alone. The later ones rasterise blocks and compare them byte by
 * byte, or read the process's memory maps to learn which font files were really opened. That
 * second check matters because a silent fallback to another font can give correct pixels. The map
 * helpers rely on Linux's /proc.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/desktop/han_fonts.h"
#include "platform/desktop/pango_text_block.h"
#include "platform/desktop/pango_typesetter.h"
#include "platform/desktop/system_info.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/languages.h"
#include "tests/support/temp_folder.h"

namespace dwellmix {
namespace {

TEST(Typesetter, ReadsItsOwnTagsAndLeavesAllElse) {
    // A tag counts only when it is well formed and, for a closing tag, when one is open; anything
    // else stays as text. Crossed and unclosed tags still take effect, and a byte that is not
    // UTF-8 becomes U+FFFD.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"<b>a</b><i>b</i><color=#FF0000>c</color><size=50>d</size>", U"abcd"},
        {"<b><i>crossed</b></i> <b>open", U"crossed open"},
        {"1 < 2 > 0 <x> </b> <", U"1 < 2 > 0 <x> </b> <"},
        {"<color=nope><size=><size=1e9><>", U"<color=nope><size=><size=1e9><>"},
        {"é\xFF日", U"é\uFFFD日"},
        {"", U""},
    };
    PangoTypesetter typesetter;
    for (const auto& [text, characters] : cases) {
        EXPECT_TRUE(typesetter.Set(text, {}, {0, 0})->Characters() == characters) << text;
    }
    EXPECT_TRUE(typesetter.Set("<b>a</b>", {.rich = false}, {0, 0})->Characters() == U"<b>a</b>");
}

TEST(Typesetter, FitsEveryScriptIntoItsBox) {
    PangoTypesetter typesetter;
    for (const char* text : {"Welcome home to your little cottage", "Donaudampfschifffahrtsgesellschaftskapitän",
                             "古いコテージへようこそ！家具を集めましょう。", "घर में आपका स्वागत है, आइए सजाएँ"}) {
        for (const bool wrap : {false, true}) {
            // A height of 0 sets no limit, so only the width binds there. The 12 by 6 box forces
            // heavy shrinking, even for a word that cannot be broken.
            for (const Vec2 box : {Vec2(200, 80), Vec2(200, 0), Vec2(12, 6)}) {
                const Vec2 size = typesetter.Set(text, {.size = 40, .wrap = wrap}, box)->Size();
                EXPECT_LE(size.x, box.x + 0.01F) << text;
                // Guards against passing the upper bounds by shrinking the text to almost nothing.
                EXPECT_GT(size.x, box.x / 4) << text;
                EXPECT_TRUE(box.y == 0 || size.y <= box.y + 0.01F) << text;
            }
        }
    }
}

TEST(Typesetter, WrapsRatherThanShrinksAndNeverEnlarges) {
    PangoTypesetter typesetter;
    // A box of 0 by 0 gives the natural size, against which the other sizes are measured.
    const Vec2 word = typesetter.Set("cottage", {}, {0, 0})->Size();
    EXPECT_EQ(typesetter.Set("cottage", {}, {900, 900})->Size(), word);
    // One and a half word widths hold one word but not two, so wrapping must give two lines of
    // about one word's width at full size. Shrinking instead would fail the height check.
    const Vec2 wrapped = typesetter.Set("cottage cottage", {.wrap = true}, {word.x * 1.5F, 0})->Size();
    EXPECT_NEAR(wrapped.x, word.x, 12);
    EXPECT_GE(wrapped.y, word.y * 2);
}

std::vector<std::uint8_t> PixelsOf(const TextBlock& block) {
    // The cast is unchecked, so the block must come from a PangoTypesetter.
    Surface pixels = static_cast<const PangoTextBlock&>(block).Rasterise(block.Size()).pixels;
    // Copies whole rows, padding included, so that the bytes outlive the local surface.
    return {pixels.Bytes(), pixels.Bytes() + std::ptrdiff_t{pixels.Pitch()} * pixels.Height()};
}

/// By how much the pixels of two blocks differ at most, in any channel; 256 when their sizes differ.
int MostApart(const TextBlock& one, const TextBlock& other) {
    // Sizes are compared before the loop, which indexes both buffers by the length of the first.
    // Since channels differ by 255 at most, 256 fails whatever tolerance a caller allows.
    const auto a = PixelsOf(one), b = PixelsOf(other);
    if (one.Size() != other.Size() || a.size() != b.size()) return 256;
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    return most;
}

bool IsMapped(const std::string& file) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // A map line ends with the file's path; the space before it keeps a longer path with the
        // same ending from matching.
        if (line.ends_with(" " + file)) return true;
    }
    return false;
}

/// The largest font file that this process maps.
std::uintmax_t LargestMappedFont() {
    std::ifstream maps("/proc/self/maps");
    std::uintmax_t largest = 0;
    for (std::string line; std::getline(maps, line);) {
        // Anonymous mappings have no slash. Clamping the position to the line's length then gives
        // an empty name, where substr with npos would throw.
        const auto file = line.substr(std::min(line.find('/'), line.size()));
        if (file.ends_with(".ttf") || file.ends_with(".otf") || file.ends_with(".ttc")) {
            largest = std::max(largest, std::filesystem::file_size(file));
        }
    }
    return largest;
}

TEST(Typesetter, SetsEveryTextInTheCutsOfTheHanFacesAsInTheWholeFaces) {
    const TempFolder data;
    const FileStore files(data.Path(), {ProgramFolder() + "/packaged"});
    PangoTypesetter cut(files), whole;
    for (const LanguageInfo& language : AllLanguages()) {
        if (language.tag != "ja" && language.tag != "ko" && language.tag != "zh-CN") continue;
        auto texts = FromJson<std::map<std::string, std::string>>(
            *files.ReadPackaged(fmt::format("texts/{}.json", language.name)));
        ASSERT_TRUE(texts) << language.name;
        // The chooser shows every language's own name.
        for (const LanguageInfo& other : AllLanguages()) (*texts)[std::string(other.name)] = other.ownName;
        cut.SetLanguage(language.tag);
        whole.SetLanguage(language.tag);
        const auto set = [](PangoTypesetter& typesetter, const std::string& text) {
            return typesetter.Set(text, {.size = 24, .wrap = true}, {400, 0});
        };
        for (const auto& [key, text] : *texts) {
            ASSERT_EQ(MostApart(*set(cut, text), *set(whole, text)), 0) << language.name << " " << key;
        }
        // A player's own words may hold any character. Where the cut hands over to the whole face, the letters fall on
        // other fractions of a pixel.
        const std::string lacked = "鬱蒼とした森 울창한 숲 郁郁葱葱";
        EXPECT_LE(MostApart(*set(cut, lacked), *set(whole, lacked)), 1) << language.name;
        const std::string file = files.PackagedPath(han::PackagedFile(han::VariantOf(language.tag)));
        // Equal pixels alone prove little: had the packaged file not been loaded, both typesetters
        // could have drawn with the same whole face.
        EXPECT_TRUE(IsMapped(file)) << file << " was not used";
    }
}

/// Sets every text of the game in each language, and exits with 0 when no font file of more than 2 MB has been mapped
/// meanwhile.
[[noreturn]] void SetEveryTextAndExit() {
    bool mappedNoWholeFace = false;
    {
        // Gone before the exit, which runs no destructor of this frame.
        const TempFolder data;
        const FileStore files(data.Path(), {ProgramFolder() + "/packaged"});
        PangoTypesetter typesetter(files);
        for (const LanguageInfo& language : AllLanguages()) {
            typesetter.SetLanguage(language.tag);
            auto texts = FromJson<std::map<std::string, std::string>>(
                *files.ReadPackaged(fmt::format("texts/{}.json", language.name)));
            // A text file that cannot be parsed counts as empty here, so that language then sets
            // only the language names.
            for (const auto& [key, text] : std::move(texts).ValueOr({})) {
                // Draws each block as well as laying it out, so that a font opened only for
                // drawing is counted too.
                PixelsOf(*typesetter.Set(text, {.size = 24, .wrap = true}, {400, 0}));
            }
            for (const LanguageInfo& other : AllLanguages()) PixelsOf(*typesetter.Set(other.ownName, {}, {0, 0}));
        }
        // Measured while the typesetter still lives, so that the fonts it holds are still mapped.
        mappedNoWholeFace = LargestMappedFont() < 2'000'000;
    }
    std::exit(mappedNoWholeFace ? 0 : 1);
}

TEST(TypesetterDeathTest, MapsNoWholeHanFaceForTheGamesOwnTexts) {
    // In a process of its own, which has mapped no font yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the test program afresh for the child, where a plain fork would
    // inherit the fonts that earlier tests mapped.
    EXPECT_EXIT(SetEveryTextAndExit(), testing::ExitedWithCode(0), "");
}

TEST(Typesetter, RemembersBlocksButNotAcrossLanguages) {
    PangoTypesetter typesetter;
    const auto pixelsIn = [&](std::string_view language) {
        typesetter.SetLanguage(language);
        const auto block = typesetter.Set("直", {}, {0, 0});
        // Compares the pointers, not the pixels: the same request must give back the very same
        // block.
        EXPECT_EQ(typesetter.Set("直", {}, {0, 0}), block);
        return PixelsOf(*block);
    };
    EXPECT_NE(pixelsIn("ja"), pixelsIn("zh-CN")) << "this character has another form in each";
}

}  // namespace
}  // namespace dwellmix
