// Shows text in its object's box, shrinking it to fit. A side of the box that is 0 sets no limit.
#pragma once

#include <functional>
#include <string>

#include "platform/localisation.h"
#include "platform/scene/graphic.h"

namespace dwellmix {

class Text : public Graphic {
public:
    explicit Text(const TextStyle& initialStyle = {}) : style(initialStyle) {}

    TextStyle style;
    /// Otherwise the lines sit in the middle of the box's height.
    bool alignTop = false;
    /// In shades of grey, outline and all, as on a button that cannot be pressed.
    bool grey = false;
    /// One colour a character of `Characters()`, multiplied into it; empty for none.
    std::vector<Colour> characterTints;

    /// Text that is the same in every language, such as a number.
    void SetText(std::string text);
    /// The translation of a key, with its placeholders filled. It follows the language from then on.
    template <class... Args>
    void SetKey(std::string key, Args... args) {
        SetSource([key = std::move(key), args...] { return Translate(key, args...); });
    }
    /// Text put together from translations: `source` is asked now and after each change of language.
    void SetSource(std::function<std::string()> source);
    const std::string& GetText() const { return text_; }
    void Refresh();

    /// The size that the text takes up in its box.
    Vec2 ContentSize() { return Block(Object().Size()).Size(); }
    /// Where the text is on the screen: its box, and beyond a side of it that sets no limit.
    Rect ShownBox();
    /// The text without its tags.
    std::u32string_view Characters() { return Block(Object().Size()).Characters(); }

    void Draw(DrawCommand command, std::vector<DrawCommand>& commands) override;

private:
    const TextBlock& Block(Vec2 box);

    std::string text_;
    std::function<std::string()> source_;
    std::shared_ptr<const TextBlock> block_;
    TextStyle blockStyle_;
    Vec2 blockBox_{0};
};

/// Makes the box of its object's text as wide as the text, so that a row closes up around it.
class TextWidthFitter : public Component {
public:
    /// Longer text shrinks.
    explicit TextWidthFitter(float maxWidth) : maxWidth_(maxWidth) {}
    void OnLayout() override;

private:
    float maxWidth_;
    std::string fitted_;
};

}  // namespace dwellmix
