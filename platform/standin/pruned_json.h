// What the stand-in database keeps of an upload: no null, and so no list or object with nothing else in it. A list
// keeps its places: only nulls at its end go. The text is compact, as the JSON library writes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dwellmix {

/// Nothing for a text that is no JSON.
std::optional<std::string> PrunedJson(std::string_view text);

/// The same, from a whole tree of the JSON library's, which takes many times the text's size and time: for a text
/// that the quicker readings leave to the library, such as one with a key twice, which keeps its first place and its
/// last value.
std::optional<std::string> PrunedJsonByTree(std::string_view text);

}  // namespace dwellmix
