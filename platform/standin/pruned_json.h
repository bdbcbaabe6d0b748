// What the stand-in database keeps of an upload: no null, and so no list or object with nothing else in it. A list
// keeps its places: only nulls at its end go. The text is compact, as the JSON library writes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dwellmix {

/// Nothing for a text that is no JSON.
std::optional<std::string> PrunedJson(std::string_view text);

}  // namespace dwellmix
