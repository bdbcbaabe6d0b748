// Turns text into measured blocks that a renderer can draw.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/picture.h"

namespace dwellmix {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    /// Height of the font in design pixels.
    float size = 32;
    Colour colour = Colour::Hex(0x6B3D24);
    /// An outline of 0.14 of the size around the letters; none when transparent.
    Colour outline = kClear;
    TextAlign align = TextAlign::Centre;
    bool wrap = false;
    /// Reads `<color=#RRGGBB>`, `<b>`, `<i>` and `<size=N>` as tags; anything else stands as it is.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

/// One piece of set text.
class TextBlock {
public:
    virtual ~TextBlock() = default;

    /// Width of the longest line and height of all lines, without the outline.
    virtual Vec2 Size() const = 0;
    /// The text without its tags, one element a character.
    virtual std::u32string_view Characters() const = 0;

    mutable std::unique_ptr<RenderCache> cache;
};

class ITypesetter {
public:
    virtual ~ITypesetter() = default;

    /// Sets UTF-8 text (invalid bytes are replaced), wrapped at `box.x` when the style wraps, and shrunk until it fits
    /// `box`. A side of 0 sets no limit.
    virtual std::shared_ptr<const TextBlock> Set(std::string_view text, const TextStyle& style, Vec2 box) = 0;
    /// Chooses the letter forms of a language, by its BCP 47 tag.
    virtual void SetLanguage(std::string_view tag) = 0;
};

}  // namespace dwellmix
