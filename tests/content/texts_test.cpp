// No text key shows raw, in any language.
#include <regex>
#include <set>

#include "foundation/records/shop_tables.h"
#include "platform/localisation.h"
#include "tests/content/code_literals.h"
#include "tests/content/shipped_content.h"

namespace dwellmix::content {
namespace {

// Styles are numbered from 1 in the text keys, so CH0_ROOM0_SOFA needs NAME_CH0_ROOM0_SOFA_1 to _3
// besides the name of the piece itself.
constexpr int kStylesPerPiece = 3;

// Collects the distinct markers of a text. Because the result is a set, a translation may reorder
// or repeat them: "{0} of {1}" and "{1}: {0}" compare equal, while a dropped {1} or an added {2}
// does not.
std::set<std::string> Placeholders(const std::string& text) {
    // The token iterators keep a pointer to the regex, so it has to outlive them; being static
    // also compiles it only once.
    static const std::regex placeholder(R"(\{\d+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

bool IsTextKey(const CodeLiteral& literal) {
    // Each pair is a call and the zero-based position of its key argument. A new widget that takes
    // a key needs a pair here, or its keys are checked only when their spelling gives them away.
    static const Argument keyArguments[] = {{"Translate", 0},  {"Label", 4},    {"RowLabel", 4},   {"Ribbon", 1},
                                            {"Popup", 2},      {"Pill", 4},     {"TextButton", 3}, {"PriceButton", 5},
                                            {"TileButton", 4}, {"TextField", 2}};
    // Keys also reach labels through constants and tables of steps, where only their spelling gives them away.
    static const std::regex keyFamilies(
        R"((txt_|setting_|tip_|Tut\d|Tut_|PushNotificationType_|\w+_Gameplay_\d+_)\w*)");
    // The whole literal has to match, and the tail may be empty, so the bare prefix "txt_ev"
    // counts as a key while "Hud/Play" does not.
    return Contains(keyArguments, literal.argument) || std::regex_match(literal.text, keyFamilies);
}

TEST(Texts, EveryKeyInTheCodeExists) {
    for (const auto& literal : ReadCodeLiterals()) {
        if (!IsTextKey(literal)) continue;
        if (literal.isPrefix) {
            // The keys are ordered, so if any key begins with the prefix, the first one not less
            // than it does too. One lookup is enough.
            const auto next = English().lower_bound(literal.text);
            EXPECT_TRUE(next != English().end() && next->first.starts_with(literal.text))
                << literal.place << ": no key begins with " << literal.text;
        } else {
            EXPECT_TRUE(HasText(literal.text)) << literal.place;
        }
    }
}

TEST(Texts, EveryKeyThatATableImpliesExists) {
    for (const auto& board : Boards()) {
        for (const auto& item : board.items) {
            TRACE_ROW(board.prefix + "Item_Data", item.ID);
            EXPECT_TRUE(HasText("name_" + item.ID));
            EXPECT_TRUE(HasText("des_" + item.ID));
        }
        if (!board.IsHome()) {
            // The number starts at the first digit from 1 to 9, which skips leading zeros: a
            // bundle ending in "07" asks for txt_ev7_name. A bundle without such a digit makes
            // substr throw.
            EXPECT_TRUE(HasText("txt_ev" + board.bundle.substr(board.bundle.find_first_of("123456789")) + "_name"));
        }
    }
    for (const auto& level : Home().levels) {
        TRACE_ROW("Level_Data", level.Level);
        for (const auto& reward : level.Rewards) EXPECT_TRUE(HasText(reward.Key));
    }
    for (const auto& room : ReadRooms()) {
        TRACE_ROW("DecorateConfig", room.RoomID);
        EXPECT_TRUE(HasText("NAME_CH" + room.HouseID()));
        EXPECT_TRUE(HasText("NAME_" + room.RoomID));
        EXPECT_TRUE(HasText("DES_" + room.RoomID));
        for (const auto& piece : room.Furniture) {
            EXPECT_TRUE(HasText("NAME_" + piece.ID));
            // The style picker names each style under its icon.
            for (int style = 1; style <= kStylesPerPiece; ++style) {
                EXPECT_TRUE(HasText(fmt::format("NAME_{}_{}", piece.ID, style)));
            }
        }
    }
    for (const auto& pack : ReadTable<Packs>("IAP_Config").packs) {
        TRACE_ROW("IAP_Config", pack.PackID);
        EXPECT_TRUE(HasText(pack.PackName));
    }
    for (const auto& [list, keys] : ReadTable<std::map<std::string, std::vector<std::string>>>("tips_tricks")) {
        TRACE_ROW("tips_tricks", list);
        for (const auto& key : keys) EXPECT_TRUE(HasText(key));
    }
}

TEST(Texts, EveryLanguageFileHasTheEnglishKeysAndPlaceholders) {
    for (const Path& file : FilesBelow("data/texts")) {
        if (file.extension() != ".json") continue;
        SCOPED_TRACE(file.string());
        // Not const, because the lookup by operator[] below inserts an empty text for an absent
        // key. A missing key and an empty translation therefore fail alike.
        auto texts = ReadJsonSource<Texts>(file);
        // This direction finds surplus keys in the language file; the next loop finds the missing
        // ones.
        for (const auto& [key, text] : texts) EXPECT_TRUE(HasText(key));
        for (const auto& [key, english] : English()) {
            EXPECT_NE(texts[key], "") << key << " is missing";
            EXPECT_EQ(Placeholders(texts[key]), Placeholders(english)) << key;
        }
    }
}

TEST(Texts, EveryLanguageHasAFile) {
    for (const auto& language : AllLanguages()) {
        EXPECT_TRUE(HasFile("data/texts", fmt::format("{}.json", language.name))) << language.name;
    }
}

}  // namespace
}  // namespace dwellmix::content
