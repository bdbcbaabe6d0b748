// The string literals of the game's code, for checking that the texts, pictures and sounds which they name exist.
#pragma once

#include <string>
#include <vector>

namespace dwellmix::content {

/// An argument of a call, counted from 0.
struct Argument {
    std::string function;
    int index = 0;

    bool operator==(const Argument&) const = default;
};

struct CodeLiteral {
    /// File and line.
    std::string place;
    /// Up to the first brace, when it is a format.
    std::string text;
    /// Whether the code puts more behind it.
    bool isPrefix = false;
    Argument argument;
};

/// Those of every floor above the platform, but for the empty ones and those that are appended or compared.
std::vector<CodeLiteral> ReadCodeLiterals();

}  // namespace dwellmix::content
