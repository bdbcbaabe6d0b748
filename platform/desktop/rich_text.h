// Reads the tags of rich text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/typesetter.h"

namespace dwellmix {

/// The look of the text from byte `start` up to the next span.
struct TextSpan {
    std::size_t start = 0;
    Colour colour;
    float size = 0;
    bool bold = false;
    bool italic = false;
};

struct RichText {
    /// Without its tags.
    std::string plain;
    /// In order, the first starting at 0.
    std::vector<TextSpan> spans;
};

/// A tag that is unknown, malformed or closes nothing stays in the text.
RichText ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace dwellmix
