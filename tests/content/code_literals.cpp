/*
 * Scans the game's sources with one regular expression and notes each string literal together with
 * the call and argument position it stands in. AddLiterals handles a file, and ReadCodeLiterals
 * runs it over the listed floors.
 */
#include "tests/content/code_literals.h"

#include <regex>

#include "foundation/toolkit/strings.h"
#include "tests/content/shipped_content.h"

namespace dwellmix::content {
namespace {

void AddLiterals(std::vector<CodeLiteral>& literals, const Path& file) {
    // Comments and character literals are matched too, so that nothing inside them counts.
    static const std::regex token(
        R"re(//.*|#include.*|'\\?.'|(\w*)[({]|([)},])|([+=]=?\s*)?"((?:[^"\\\n]|\\.)*)"(\s*\+)?)re");
    // Numbers the expression's groups from left to right, so a group added there must be added
    // here too.
    enum Group { Opening = 1, Punctuation, Operator, Text, Plus };

    const std::string source = ReadSource(file);
    // The first entry stands for code outside all calls and is never popped, so back() is always
    // valid. In f(a, g(b), "x") the bracket of g is popped first, which leaves "x" as argument 2
    // of f.
    std::vector<Argument> open(1);
    for (std::sregex_iterator next(source.begin(), source.end(), token), end; next != end; ++next) {
        const auto& match = *next;
        if (match[Opening].matched) {
            open.push_back({match.str(Opening)});
        } else if (match[Punctuation] == ",") {
            ++open.back().index;
        } else if (match[Punctuation].matched && open.size() > 1) {
            open.pop_back();
        } else if (match.length(Text) > 0 && (!match[Operator].matched || Trim(match.str(Operator)) == "=")) {
            const std::string text = match.str(Text);
            const auto brace = text.find('{');
            const auto line = 1 + std::count(source.begin(), match[Text].first, '\n');
            // "icon_{}.svg" is kept as the prefix "icon_".
            literals.push_back({fmt::format("{}:{}", file.string(), line), text.substr(0, brace),
                                brace != text.npos || match[Plus].matched, open.back()});
        }
    }
}

}  // namespace

std::vector<CodeLiteral> ReadCodeLiterals() {
    std::vector<CodeLiteral> literals;
    for (const auto* floor : {"foundation", "board", "decoration", "progression", "events", "services", "app"}) {
        for (const Path& file : FilesBelow(floor)) {
            if (file.extension() == ".cpp" || file.extension() == ".h") AddLiterals(literals, file);
        }
    }
    // Without this, a wrong folder would let every check of the literals pass on nothing.
    EXPECT_FALSE(literals.empty()) << "found no code to read";
    return literals;
}

}  // namespace dwellmix::content
