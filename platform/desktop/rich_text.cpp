/*
 * Splits tagged text into plain bytes and spans that give their look. ParseRichText walks the text
 * and hands what stands between angle brackets to OpenTags, which keeps one stack per kind of
 * style. The tops of the stacks then describe the text that follows.
 */
#include "platform/desktop/rich_text.h"

#include <charconv>

namespace dwellmix {
namespace {

constexpr float kLargestSize = 500;

/// The tags that are open, each kind on its own so that they may close in any order.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : colours_{style.colour}, sizes_{style.size} {}

    /// Takes what stands between "<" and ">"; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(bold_, true);
        if (tag == "i") return Open(italic_, true);
        if (tag == "/b") return Close(bold_);
        if (tag == "/i") return Close(italic_);
        if (tag == "/color") return Close(colours_);
        if (tag == "/size") return Close(sizes_);

        // With no equals sign, npos + 1 wraps to 0, so the name is empty and matches nothing;
        // size=12 splits into size= and 12.
        const std::string_view name = tag.substr(0, tag.find('=') + 1), value = tag.substr(name.size());
        if (name == "color=") {
            const auto colour = Colour::Parse(value);
            return colour && Open(colours_, *colour);
        }
        float size = 0;
        const bool isNumber = std::from_chars(value.begin(), value.end(), size).ptr == value.end();
        return name == "size=" && isNumber && size >= 1 && size <= kLargestSize && Open(sizes_, size);
    }

    TextSpan SpanAt(std::size_t start) const {
        return {start, colours_.back(), sizes_.back(), bold_.back(), italic_.back()};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, T value) {
        stack.push_back(value);
        return true;
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // The bottom entry is the base style and must stay, as SpanAt reads back() of each stack.
        if (stack.size() == 1) return false;
        stack.pop_back();
        return true;
    }

    std::vector<Colour> colours_;
    std::vector<float> sizes_;
    std::vector<bool> bold_{false}, italic_{false};
};

}  // namespace

RichText ParseRichText(std::string_view text, const TextStyle& style) {
    OpenTags tags(style);
    RichText rich{"", {tags.SpanAt(0)}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = style.rich && text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        // A refused tag gives up only its opening bracket as text, so a proper tag starting within
        // it is still found.
        if (end == std::string_view::npos || !tags.Apply(text.substr(i + 1, end - i - 1))) {
            rich.plain += text[i];
            continue;
        }
        // Tags with no text between them share a start: bold then italic before the first letter
        // leave one span at 0.
        if (rich.spans.back().start == rich.plain.size()) rich.spans.pop_back();
        rich.spans.push_back(tags.SpanAt(rich.plain.size()));
        i = end;
    }
    return rich;
}

}  // namespace dwellmix
