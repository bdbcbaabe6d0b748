// The string literals of the game's code, for checking that the texts and sounds which they name exist.
#pragma once

#include <string>
#include <vector>

namespace dwellmix::content {

struct CodeLiteral {
    /// File and line.
    std::string place;
    /// Up to the first brace, when it is a format.
    std::string text;
    /// Whether the code puts more behind it.
    bool isPrefix = false;
    /// The function whose first argument it begins, if any.
    std::string callee;
};

/// Those of every floor above the platform, without comments and includes.
std::vector<CodeLiteral> ReadCodeLiterals();

}  // namespace dwellmix::content
