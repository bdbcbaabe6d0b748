/*
 * Turns JSON text into one flat array of values and reads, searches and writes it back from there.
 * A value is followed directly by its contents, and its `after` holds the index just past them, so
 * a walk steps over a subtree without entering it. The parser fills the array in one pass and
 * returns false for a text it will not settle. The second parse method then goes through the
 * library, builds the same layout and supplies the error message. Lookups leave hints in the
 * values, which makes reading in order cheap.
 */
#include "platform/json_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/json_stream.h"

namespace dwellmix {
namespace {

using Json = nlohmann::json;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a character that is no hex digit, so callers test the sign before they use the
// result.
int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The length of the UTF-8 sequence that begins there, as the standard allows it: no overlong form, no surrogate and
/// nothing beyond U+10FFFF. 0 when there is none.
std::size_t Utf8Length(const char* text, const char* end) {
    const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(text[i]); };
    // Checks the position against the end before it reads the byte, so a sequence cut off by the
    // end of the text counts as none.
    const auto follows = [&](std::ptrdiff_t i, unsigned lowest = 0x80, unsigned highest = 0xBF) {
        return i < end - text && byte(i) >= lowest && byte(i) <= highest;
    };
    const unsigned lead = byte(0);
    // C0 and C1 are absent because they could only begin overlong forms of ASCII; they fall
    // through to the 0 at the end, as a stray continuation byte such as 0x80 does.
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    // After E0 a second byte below A0 would encode a point under U+0800, which has a shorter form.
    // F0 has the same limit at 90, for points under U+10000.
    if (lead == 0xE0) return follows(1, 0xA0) && follows(2) ? 3 : 0;
    // ED A0 would begin U+D800, the first surrogate, so the second byte stops at 9F.
    if (lead == 0xED) return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;
    if (lead >= 0xE1 && lead <= 0xEF) return follows(1) && follows(2) ? 3 : 0;
    if (lead == 0xF0) return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return follows(1) && follows(2) && follows(3) ? 4 : 0;
    // F4 8F BF BF is U+10FFFF, the last point there is, so a second byte of 90 or more is refused.
    if (lead == 0xF4) return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
    return 0;
}

/// Past the bytes from `at` on that stand for themselves in a text and are ASCII: up to a quote, a backslash, a control
/// character or a byte beyond ASCII.
[[gnu::always_inline]] inline const char* PastPlainBytes(const char* at, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kTops = kOnes * 0x80;
    // Marks the top bit of a byte that is zero. XOR with a repeated character turns each match
    // into a zero byte, so the same test finds quotes and backslashes. The subtraction may borrow
    // from the byte above a match, which can mark that byte falsely but never one below the first
    // match.
    const auto zeroIn = [](std::uint64_t bytes) { return (bytes - kOnes) & ~bytes & kTops; };
    // Eight at a time: each byte that ends the run sets the top bit of its place, and so may bytes after the first.
    for (std::uint64_t word = 0; end - at >= 8; at += 8) {
        // memcpy reads eight bytes at whatever alignment the text has; a cast pointer would need
        // an aligned one.
        std::memcpy(&word, at, 8);
        // Subtracting 0x20 sets the top bit for control characters, and the word itself has it set
        // for bytes beyond ASCII.
        const std::uint64_t stops =
            ((word - kOnes * 0x20) | word | zeroIn(word ^ (kOnes * '"')) | zeroIn(word ^ (kOnes * '\\'))) & kTops;
        if (stops == 0) continue;
        // On a little-endian machine the first byte of the text is the lowest of the word, so the
        // lowest mark is the exact one. For abc"defg the lowest bit set is 31, and 31 / 8 = 3 is
        // the offset of the quote. Other byte orders leave the loop and let the byte loop below
        // find the place.
        if constexpr (std::endian::native == std::endian::little) return at + std::countr_zero(stops) / 8;
        break;
    }
    for (; at != end; ++at) {
        const auto c = static_cast<unsigned char>(*at);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
    }
    return at;
}

// Writes the point in the shortest form that holds it. U+20AC takes three bytes: 0xE0 | 2, 0x80 |
// 2 and 0x80 | 0x2C, which is E2 82 AC. It does not check for surrogates, so the caller must have
// paired or refused them.
void AppendUtf8(std::string& out, std::uint32_t point) {
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | point >> 6);
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | point >> 12);
        out += char(0x80 | (point >> 6 & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | point >> 18);
        out += char(0x80 | (point >> 12 & 0x3F));
        out += char(0x80 | (point >> 6 & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
}

/// A text needs escapes when it holds a control character, a quote or a backslash.
bool NeedsEscapes(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\'; });
}

}  // namespace

/// Reads the text in one pass. It gives up on anything that the standard does not allow, and on what it would read
/// otherwise than the library does.
class JsonDocument::Parser {
public:
    // Works directly on the arrays of the document, so a parse that fails leaves them partly
    // filled. Depth and shapes start fresh with each parser, which is made for a single text.
    Parser(JsonDocument& document, std::string_view text)
        : document_(document),
          values_(document.values_),
          decoded_(document.decoded_),
          begin_(text.data()),
          at_(text.data()),
          end_(text.data() + text.size()) {}

    bool Document() {
        // The library passes over a byte order mark.
        if (end_ - at_ >= 3 && std::memcmp(at_, "\xEF\xBB\xBF", 3) == 0) at_ += 3;
        SkipSpace();
        if (!Value()) return false;
        SkipSpace();
        // Anything left after the one root value fails the parse. This also catches `truex` and
        // `01`, where the literal or number ends early and leaves the rest unread.
        return at_ == end_;
    }

private:
    void SkipSpace() {
        const char* at = at_;
        while (at != end_ && IsSpace(*at)) ++at;
        at_ = at;
    }

    // Adds an empty value and hands out its index, not a reference: later values may move the
    // array to new memory, while an index stays good.
    std::uint32_t Begin() {
        values_.emplace_back();
        return std::uint32_t(values_.size() - 1);
    }

    // Must run after all contents of the value have been added, since the size of the array at
    // that moment becomes `after`. For {"a":[1,2],"b":3} the list sits at index 2, its numbers at
    // 3 and 4, and its `after` is 5, the key "b". It returns true so that callers can end with it.
    bool End(std::uint32_t index) {
        values_[index].after = std::uint32_t(values_.size());
        return true;
    }

    // Expects the space before the value to be skipped already. The value is added before its
    // contents are read, which puts a list or object ahead of its elements in the array.
    bool Value() {
        if (at_ == end_) return false;
        const std::uint32_t index = Begin();
        switch (*at_) {
            case '{': return Object(index);
            case '[': return List(index);
            case '"': ++at_; return String(index);
            case 't': return Literal("true", index, true);
            case 'f': return Literal("false", index, false);
            case 'n': return Literal("null", index, false);
            // Any other character lands here too, such as the bracket after the comma in `[1,]`,
            // and fails for want of a digit.
            default: return Number(index);
        }
    }

    bool Literal(std::string_view word, std::uint32_t index, bool truth) {
        if (std::size_t(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0) return false;
        at_ += word.size();
        values_[index].kind = word == "null" ? JsonKind::Null : JsonKind::Boolean;
        values_[index].boolean = truth;
        return End(index);
    }

    /// Counts one more level of nesting, while there may be one.
    bool Deeper() { return ++depth_ <= kJsonMaxDepth; }

    /// After the opening bracket: whether the list or object closes at once.
    bool ClosesAtOnce(char close) {
        ++at_;
        // When the bracket does not close at once, the caller goes on from here and needs the
        // space skipped as well.
        SkipSpace();
        if (at_ == end_ || *at_ != close) return false;
        ++at_;
        --depth_;
        return true;
    }

    enum class Next { Element, Closed, Broken };

    /// After an element of a list or object: a comma before the next, or the close.
    Next AfterElement(char close) {
        SkipSpace();
        if (at_ == end_) return Next::Broken;
        if (*at_ == close) {
            ++at_;
            // The level is given back here, before the caller finishes the object, which is why
            // the object code adds one again when it names its own depth.
            --depth_;
            return Next::Closed;
        }
        if (*at_ != ',') return Next::Broken;
        ++at_;
        SkipSpace();
        return Next::Element;
    }

    bool Object(std::uint32_t index) {
        // The depth is checked before it is used as an index: the shapes have one place more than
        // the deepest level allowed.
        if (!Deeper()) return false;
        values_[index].kind = JsonKind::Object;
        if (ClosesAtOnce('}')) return End(index);
        // The records of a list share their keys and their order: while this one's keys are those of the last object
        // checked at its depth, each of them comes once.
        const std::vector<std::uint32_t>& shape = shapes_[std::size_t(depth_)];
        bool shaped = true;
        for (std::uint32_t count = 1;; ++count) {
            // After a comma this also refuses a closing brace, as in {"a":1,}.
            if (at_ == end_ || *at_ != '"') return false;
            ++at_;
            // A key is a value of its own, directly before the value it names, so an object with
            // two members holds four values or more, while its count is 2.
            const std::uint32_t key = Begin();
            if (!String(key)) return false;
            // Compares with the key at the same place in the shape, and one mismatch settles it
            // for the rest of the object. After {"a":1,"b":2}, the object {"a":3,"b":4} matches
            // throughout and needs no hashing. {"a":5} matches too, but its count is 1 and not 2,
            // so its keys are checked afresh and become the new shape.
            shaped = shaped && count <= shape.size() &&
                     json_detail::SameText(document_.Text(values_[shape[count - 1]]), document_.Text(values_[key]));
            SkipSpace();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            SkipSpace();
            if (!Value()) return false;
            const Next next = AfterElement('}');
            if (next == Next::Broken) return false;
            if (next == Next::Element) continue;
            // Set before the check of the keys, which uses the count to know where the members
            // end.
            values_[index].count = count;
            // The library keeps the last of a key that comes twice; this leaves that to it.
            return ((shaped && count == shape.size()) || KeysOnce(values_[index], depth_ + 1)) && End(index);
        }
    }

    /// Whether each key of the object comes once. It becomes the shape of its depth when they do. Two keys of the same
    /// hash leave the text to the library, which reads it as well.
    bool KeysOnce(const JsonValue& object, int depth) {
        std::vector<std::uint32_t>& shape = shapes_[std::size_t(depth)];
        shape.clear();
        hashes_.clear();
        // Begins at the first key, directly behind the object. The `after` of a key is the index
        // of its value, and the `after` of that value is the index of the next key. In
        // {"a":[1,2],"b":3} this goes from 1 by way of 2 to 5.
        for (const JsonValue* key = &object + 1; shape.size() < object.count;
             key = values_.data() + values_[key->after].after) {
            hashes_.push_back(std::hash<std::string_view>{}(document_.Text(*key)));
            shape.push_back(std::uint32_t(key - values_.data()));
        }
        // Sorting brings equal hashes side by side, so one pass over neighbours finds a repeat.
        // The shape keeps the order of the text, which the comparison by place relies on.
        std::sort(hashes_.begin(), hashes_.end());
        if (std::adjacent_find(hashes_.begin(), hashes_.end()) == hashes_.end()) return true;
        shape.clear();
        return false;
    }

    bool List(std::uint32_t index) {
        if (!Deeper()) return false;
        values_[index].kind = JsonKind::Array;
        if (ClosesAtOnce(']')) return End(index);
        for (std::uint32_t count = 1;; ++count) {
            if (!Value()) return false;
            const Next next = AfterElement(']');
            if (next == Next::Broken) return false;
            if (next == Next::Closed) {
                values_[index].count = count;
                return End(index);
            }
        }
    }

    /// After the opening quote.
    bool String(std::uint32_t index) {
        const char* start = at_;
        const char* at = PastPlainBytes(at_, end_);
        while (at != end_) {
            const auto c = static_cast<unsigned char>(*at);
            if (c == '"') {
                JsonValue& value = values_[index];
                value.kind = JsonKind::String;
                // The text is not copied: offset and length point into the source, between the
                // quotes.
                value.text = {std::uint32_t(start - begin_), std::uint32_t(at - start)};
                at_ = at + 1;
                return End(index);
            }
            at_ = at;
            // The first backslash hands the whole text over, with its start, because a text lies
            // either entirely in the source or entirely in the decoded buffer.
            if (c == '\\') return Escaped(index, start);
            if (!Character()) return false;
            at = PastPlainBytes(at_, end_);
        }
        return false;
    }

    /// One character that stands for itself.
    bool Character() {
        const auto c = static_cast<unsigned char>(*at_);
        if (c < 0x20) return false;
        // A length of 0 means malformed UTF-8; the position then stays put and the parse fails.
        const std::size_t length = c < 0x80 ? 1 : Utf8Length(at_, end_);
        at_ += length;
        return length != 0;
    }

    bool Escaped(std::uint32_t index, const char* start) {
        const auto textAt = std::uint32_t(decoded_.size());
        // Carries over what was passed before the first backslash, already checked by the caller.
        decoded_.append(start, at_);
        for (;;) {
            if (at_ == end_) return false;
            if (*at_ == '"') break;
            if (*at_ != '\\') {
                const char* from = at_;
                at_ = PastPlainBytes(at_, end_);
                // No progress means the byte is a control character or lies beyond ASCII, as
                // quote, backslash and end were ruled out above. Character refuses the first kind
                // and takes the second one sequence at a time.
                if (at_ == from && !Character()) return false;
                decoded_.append(from, at_);
                continue;
            }
            if (++at_ == end_) return false;
            switch (*at_++) {
                case '"': decoded_ += '"'; break;
                case '\\': decoded_ += '\\'; break;
                case '/': decoded_ += '/'; break;
                case 'b': decoded_ += '\b'; break;
                case 'f': decoded_ += '\f'; break;
                case 'n': decoded_ += '\n'; break;
                case 'r': decoded_ += '\r'; break;
                case 't': decoded_ += '\t'; break;
                case 'u': {
                    std::uint32_t point = 0;
                    if (!Hex(point)) return false;
                    // A low surrogate may only follow a high one, so one that comes first is
                    // refused.
                    if (point >= 0xDC00 && point <= 0xDFFF) return false;
                    if (point >= 0xD800 && point <= 0xDBFF) {
                        std::uint32_t low = 0;
                        if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
                        at_ += 2;
                        if (!Hex(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(decoded_, point);
                    break;
                }
                default: return false;
            }
        }
        ++at_;
        JsonValue& value = values_[index];
        value.kind = JsonKind::String;
        value.decoded = true;
        value.text = {textAt, std::uint32_t(decoded_.size() - textAt)};
        return End(index);
    }

    // Shifts the digits into what `point` already holds, so the caller passes it in as zero. It
    // reads exactly four digits; a fifth belongs to the text that follows.
    bool Hex(std::uint32_t& point) {
        if (end_ - at_ < 4) return false;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(*at_++);
            if (digit < 0) return false;
            point = point << 4 | std::uint32_t(digit);
        }
        return true;
    }

    // Needs at least one digit, which is how `1.`, `1e` and a lone `-` come to fail.
    bool Digits() {
        const char* from = at_;
        const char* at = at_;
        while (at != end_ && IsDigit(*at)) ++at;
        at_ = at;
        return at != from;
    }

    bool Number(std::uint32_t index) {
        const char* start = at_;
        if (*at_ == '-') ++at_;
        if (at_ == end_) return false;
        // A leading zero stands alone, so a digit after it is left unread and whoever reads on
        // refuses it.
        if (*at_ == '0') {
            ++at_;
        } else if (!Digits()) {
            return false;
        }
        bool whole = true;
        if (at_ != end_ && *at_ == '.') {
            whole = false;
            ++at_;
            if (!Digits()) return false;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            if (++at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (!Digits()) return false;
        }
        JsonValue& value = values_[index];
        // Used as 0 or 1 below, to leave the sign out of the digit count and to step over it.
        const bool negative = *start == '-';
        // Eighteen digits fit either kind, as most numbers of a record do with room to spare.
        if (constexpr std::ptrdiff_t kDigitsThatFit = 18; whole && at_ - start - negative <= kDigitsThatFit) {
            std::uint64_t number = 0;
            for (const char* digit = start + negative; digit != at_; ++digit) number = 10 * number + (*digit - '0');
            // The sign alone picks the kind: 5 is Unsigned and -5 is Integer, in both paths for
            // whole numbers.
            value.kind = negative ? JsonKind::Integer : JsonKind::Unsigned;
            if (negative) {
                value.integer = -std::int64_t(number);
            } else {
                value.whole = number;
            }
            return End(index);
        }
        // What does not fit, the library reads in its own way.
        std::from_chars_result read{};
        if (whole && negative) {
            value.kind = JsonKind::Integer;
            read = std::from_chars(start, at_, value.integer);
        } else if (whole) {
            value.kind = JsonKind::Unsigned;
            read = std::from_chars(start, at_, value.whole);
        } else {
            value.kind = JsonKind::Real;
            read = std::from_chars(start, at_, value.real);
            if (read.ec == std::errc{} && !std::isfinite(value.real)) return false;
        }
        // A whole number too large for 64 bits ends here with an error code, as does a real whose
        // size from_chars cannot represent. The parse then returns false without a verdict on the
        // text itself.
        return read.ec == std::errc{} && read.ptr == at_ && End(index);
    }

    const JsonDocument& document_;
    std::vector<JsonValue>& values_;
    std::string& decoded_;
    /// Of each depth, the keys of the last object there whose keys were checked.
    std::vector<std::vector<std::uint32_t>> shapes_ = std::vector<std::vector<std::uint32_t>>(kJsonMaxDepth + 1);
    // Scratch space for the key check, kept between objects so that its memory is reused.
    std::vector<std::size_t> hashes_;
    const char* begin_;
    const char* at_;
    const char* end_;
    // Levels open at the moment, lists and objects alike; the outermost one has depth 1.
    int depth_ = 0;
};

bool JsonDocument::Parse(std::string_view text) {
    source_ = text;
    values_.clear();
    decoded_.clear();
    // A guess of one value for eight bytes of text; a denser text makes the array grow.
    values_.reserve(text.size() / 8 + 1);
    // False does not prove the text malformed. The arrays may then hold half a document and must
    // not be read before another parse has succeeded.
    return Parser(*this, text).Document();
}

// Returns an empty string on success and otherwise the reason. The old contents are cleared only
// after the library has read the text, so a failure leaves the document as it was.
std::string JsonDocument::ParseThroughLibrary(std::string_view text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        return fmt::format("the JSON is malformed at byte {}", error.byte);
    } catch (const Json::exception&) {
        return "the JSON holds a number out of range";
    }
    // Nothing refers to the source from here on: each text is copied to the decoded buffer and
    // marked as decoded.
    source_ = {};
    values_.clear();
    decoded_.clear();
    const auto adopt = [this](const auto& self, const Json& node) -> void {
        const auto index = std::uint32_t(values_.size());
        values_.emplace_back();
        // Fills the value added last, so it has to be called before anything else is added.
        const auto text = [&](const std::string& string) {
            JsonValue& value = values_.back();
            value.kind = JsonKind::String;
            value.decoded = true;
            value.text = {std::uint32_t(decoded_.size()), std::uint32_t(string.size())};
            decoded_ += string;
        };
        // This reference holds only until the next value is added. Count and kind are therefore
        // written before the elements, and `after` is set at the end through the index.
        JsonValue& value = values_[index];
        // The library gives plain values such as numbers a size of 1, hence the test for a list or
        // object.
        value.count = std::uint32_t(node.is_structured() ? node.size() : 0);
        switch (node.type()) {
            case Json::value_t::boolean:
                value.kind = JsonKind::Boolean;
                value.boolean = node.get<bool>();
                break;
            case Json::value_t::number_integer:
                value.kind = JsonKind::Integer;
                value.integer = node.get<std::int64_t>();
                break;
            case Json::value_t::number_unsigned:
                value.kind = JsonKind::Unsigned;
                value.whole = node.get<std::uint64_t>();
                break;
            case Json::value_t::number_float:
                value.kind = JsonKind::Real;
                value.real = node.get<double>();
                break;
            case Json::value_t::string: text(node.get_ref<const std::string&>()); break;
            case Json::value_t::array:
                value.kind = JsonKind::Array;
                for (const Json& element : node) self(self, element);
                break;
            case Json::value_t::object:
                value.kind = JsonKind::Object;
                // The library hands out members sorted by key and without repeats, so an object
                // read this way has its keys in that order and not in the order of the text.
                for (const auto& [key, member] : node.items()) {
                    values_.emplace_back();
                    text(key);
                    // A key has no contents, so it ends where its value begins.
                    values_.back().after = std::uint32_t(values_.size());
                    self(self, member);
                }
                break;
            default: break;
        }
        values_[index].after = std::uint32_t(values_.size());
    };
    adopt(adopt, root);
    return {};
}

// Returns null when no key matches and leaves the hint as it was. A hit writes the hint even
// though the method is const. With members a, b and c, finding b stores index 2 and the place of
// c, so asking for c next takes one comparison.
const JsonValue* JsonDocument::Member(const JsonValue& object, std::string_view key) const {
    // Start after the member found last, and go round once.
    std::uint32_t number = object.hintIndex < object.count ? object.hintIndex : 0;
    const JsonValue* name = number > 0 ? &values_[object.hintValue] : First(object);
    for (std::uint32_t seen = 0; seen < object.count; ++seen, ++number) {
        // Reached when the search began in the middle and ran off the last member. The count of
        // members seen, not this number, ends the search, so an absent key costs one comparison
        // per member.
        if (number == object.count) {
            number = 0;
            name = First(object);
        }
        const JsonValue& value = Next(*name);
        if (Text(*name) == key) {
            // After the last member this equals the count, which the next search takes as a start
            // from the front; the stored place is then not used.
            object.hintIndex = number + 1;
            object.hintValue = value.after;
            return &value;
        }
        name = After(value);
    }
    return nullptr;
}

// The index must be below the count of the list; it is not checked here. Elements differ in size,
// so reaching one means stepping over those before it. Going from 4 to 6 takes two steps from the
// hint, while going back from 6 to 4 starts again at the first.
const JsonValue& JsonDocument::Element(const JsonValue& list, std::size_t index) const {
    // A hint of 0 means none yet: index 0 is the root, which is never an element of a list.
    const bool onward = list.hintValue && list.hintIndex <= index;
    std::size_t number = onward ? list.hintIndex : 0;
    const JsonValue* element = onward ? &values_[list.hintValue] : First(list);
    for (; number < index; ++number) element = After(*element);
    list.hintIndex = std::uint32_t(index);
    list.hintValue = IndexOf(*element);
    return *element;
}

// Gives the keys in the order they are stored, as views that need the text of the document to stay
// in place.
std::vector<std::string_view> JsonDocument::Keys(const JsonValue& object) const {
    std::vector<std::string_view> keys;
    keys.reserve(object.count);
    const JsonValue* name = First(object);
    for (std::uint32_t number = 0; number < object.count; ++number, name = After(Next(*name))) {
        keys.push_back(Text(*name));
    }
    return keys;
}

std::string JsonDocument::Dump(const JsonValue& value) const {
    std::string out;
    DumpInto(value, out);
    return out;
}

void JsonDocument::DumpInto(const JsonValue& value, std::string& out) const {
    // Enough for the longest whole number of 64 bits, which takes 20 characters with its sign.
    char digits[24];
    switch (value.kind) {
        case JsonKind::Null: out += "null"; return;
        case JsonKind::Boolean: out += value.boolean ? "true" : "false"; return;
        case JsonKind::Integer: out.append(digits, std::to_chars(digits, std::end(digits), value.integer).ptr); return;
        case JsonKind::Unsigned: out.append(digits, std::to_chars(digits, std::end(digits), value.whole).ptr); return;
        case JsonKind::Real: {
            // As the library writes a number, without making a value of its own for it.
            if (!std::isfinite(value.real)) {
                // JSON has no form for infinity or NaN.
                out += "null";
                return;
            }
            char real[64];
            out.append(real, nlohmann::detail::to_chars(real, std::end(real), value.real));
            return;
        }
        case JsonKind::String:
            // A text that the parser found without escapes has no byte that needs one, and stands quoted in the source.
            if (!value.decoded) {
                // One byte earlier and two more in length take in both quotes: a text of 3 bytes
                // at offset 5 is copied as the 5 bytes from offset 4.
                out.append(source_.data() + value.text.at - 1, value.text.size + 2);
            } else if (NeedsEscapes(Text(value))) {
                // Only these texts pay for a temporary library value, which puts the escapes in.
                out += Json(std::string(Text(value))).dump();
            } else {
                out.append(1, '"').append(Text(value)).append(1, '"');
            }
            return;
        case JsonKind::Array: {
            out += '[';
            const JsonValue* element = First(value);
            for (std::uint32_t number = 0; number < value.count; ++number, element = After(*element)) {
                if (number > 0) out += ',';
                DumpInto(*element, out);
            }
            out += ']';
            return;
        }
        case JsonKind::Object: {
            // As the library keeps an object: in the order of its keys.
            std::vector<const JsonValue*> names;
            // Collects pointers into the array, which hold because writing adds no values. The
            // sort moves the pointers and leaves the document in its own order.
            for (const JsonValue* name = First(value); names.size() < value.count; name = After(Next(*name))) {
                names.push_back(name);
            }
            std::ranges::sort(names, {}, [this](const JsonValue* name) { return Text(*name); });
            out += '{';
            for (const JsonValue* name : names) {
                if (name != names.front()) out += ',';
                // Keys are values of kind String, so they get their quotes and escapes in the same
                // way as any text.
                DumpInto(*name, out);
                out += ':';
                DumpInto(Next(*name), out);
            }
            out += '}';
            return;
        }
    }
}

}  // namespace dwellmix
