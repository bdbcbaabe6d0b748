#include <gtest/gtest.h>

#include "platform/desktop/pango_text_block.h"
#include "platform/desktop/pango_typesetter.h"

namespace dwellmix {
namespace {

TEST(Typesetter, ReadsItsOwnTagsAndLeavesAllElse) {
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
            for (const Vec2 box : {Vec2(200, 80), Vec2(200, 0), Vec2(12, 6)}) {
                const Vec2 size = typesetter.Set(text, {.size = 40, .wrap = wrap}, box)->Size();
                EXPECT_LE(size.x, box.x + 0.01F) << text;
                EXPECT_GT(size.x, box.x / 4) << text;
                EXPECT_TRUE(box.y == 0 || size.y <= box.y + 0.01F) << text;
            }
        }
    }
}

TEST(Typesetter, WrapsRatherThanShrinksAndNeverEnlarges) {
    PangoTypesetter typesetter;
    const Vec2 word = typesetter.Set("cottage", {}, {0, 0})->Size();
    EXPECT_EQ(typesetter.Set("cottage", {}, {900, 900})->Size(), word);
    const Vec2 wrapped = typesetter.Set("cottage cottage", {.wrap = true}, {word.x * 1.5F, 0})->Size();
    EXPECT_NEAR(wrapped.x, word.x, 12);
    EXPECT_GE(wrapped.y, word.y * 2);
}

TEST(Typesetter, RemembersBlocksButNotAcrossLanguages) {
    PangoTypesetter typesetter;
    const auto pixelsIn = [&](std::string_view language) {
        typesetter.SetLanguage(language);
        const auto block = typesetter.Set("直", {}, {0, 0});
        EXPECT_EQ(typesetter.Set("直", {}, {0, 0}), block);
        Surface pixels = static_cast<const PangoTextBlock&>(*block).Rasterise(block->Size()).pixels;
        return std::vector(pixels.Bytes(), pixels.Bytes() + std::ptrdiff_t{pixels.Pitch()} * pixels.Height());
    };
    EXPECT_NE(pixelsIn("ja"), pixelsIn("zh-CN")) << "this character has another form in each";
}

}  // namespace
}  // namespace dwellmix
