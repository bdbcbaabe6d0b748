#include "tests/content/code_literals.h"

#include <regex>

#include "foundation/toolkit/strings.h"
#include "tests/content/shipped_content.h"

namespace dwellmix::content {
namespace {

void AddLiterals(std::vector<CodeLiteral>& literals, const std::string& line, const std::string& place) {
    // Comments and character literals are matched too, so that a quotation mark inside them starts nothing.
    static const std::regex token(R"re(//.*|#include.*|'\\?.'|(?:(\w+)\()?"((?:[^"\\]|\\.)*)"( *\+)?)re");
    for (std::sregex_iterator match(line.begin(), line.end(), token), end; match != end; ++match) {
        if (!(*match)[2].matched) continue;
        const std::string text = match->str(2);
        const auto brace = text.find('{');
        literals.push_back({place, text.substr(0, brace), brace != text.npos || (*match)[3].matched, match->str(1)});
    }
}

}  // namespace

std::vector<CodeLiteral> ReadCodeLiterals() {
    std::vector<CodeLiteral> literals;
    for (const auto* floor : {"foundation", "board", "decoration", "progression", "events", "services", "app"}) {
        for (const Path& file : FilesBelow(floor)) {
            if (file.extension() != ".cpp" && file.extension() != ".h") continue;
            const std::string source = ReadSource(file);
            int number = 0;
            for (const auto line : Split(source, '\n')) {
                ++number;
                if (line.find('"') == line.npos) continue;
                AddLiterals(literals, std::string(line), fmt::format("{}:{}", file.string(), number));
            }
        }
    }
    EXPECT_FALSE(literals.empty()) << "found no code to read";
    return literals;
}

}  // namespace dwellmix::content
