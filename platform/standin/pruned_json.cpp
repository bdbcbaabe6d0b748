#include "platform/standin/pruned_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/json_document.h"
#include "platform/json_stream.h"

namespace dwellmix {
namespace {

using Json = nlohmann::ordered_json;

/// Reads the whole text, then prunes it. A key that comes twice in an object keeps its first place and its last value.
std::optional<std::string> PrunedByTree(std::string_view text) {
    struct Prune {
        static void Value(Json& value) {
            if (!value.is_structured()) return;
            for (Json& child : value) Value(child);
            if (value.is_object()) {
                for (auto child = value.begin(); child != value.end();) {
                    child = child->is_null() ? value.erase(child) : std::next(child);
                }
            } else {
                while (!value.empty() && value.back().is_null()) value.erase(value.size() - 1);
            }
            if (value.empty()) value = nullptr;
        }
    };
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    Prune::Value(value);
    return value.dump();
}

/// Writes the pruned text as the parser reads the values, and takes back each one that turns out to hold nothing. An
/// upload is a whole save, which a tree would take many times its size and time to hold.
class Pruner {
public:
    std::string out;
    /// The tree knows what to make of a key that comes twice; this gives up.
    bool gaveUp = false;

    bool null() {
        Drop(Begin());
        return true;
    }
    bool boolean(bool value) {
        Begin();
        out += value ? "true" : "false";
        return Kept();
    }
    bool number_integer(std::int64_t value) { return Whole(value); }
    bool number_unsigned(std::uint64_t value) { return Whole(value); }
    bool number_float(double value, const std::string& /*text*/) {
        Begin();
        scratch_ = value;
        out += scratch_.dump();
        return Kept();
    }
    bool string(std::string& value) {
        Begin();
        Quote(value);
        return Kept();
    }
    bool binary(Json::binary_t& /*value*/) { return false; }
    bool start_object(std::size_t /*elements*/) { return Open(true, '{'); }
    bool key(std::string& name) {
        Level& level = levels_[depth_ - 1];
        const std::size_t hash = std::hash<std::string>{}(name);
        for (const std::size_t seen : level.keyHashes) {
            if (seen == hash) return !(gaveUp = true);
        }
        level.keyHashes.push_back(hash);
        level.keyStart = out.size();
        if (level.kept > 0) out += ',';
        Quote(name);
        out += ':';
        return true;
    }
    bool end_object() {
        const Level& level = levels_[--depth_];
        if (level.kept == 0) {
            Drop(level.valueStart);
            return true;
        }
        out += '}';
        return Kept();
    }
    bool start_array(std::size_t /*elements*/) { return Open(false, '['); }
    bool end_array() {
        const Level& level = levels_[--depth_];
        if (level.kept == 0) {
            Drop(level.valueStart);
            return true;
        }
        out.resize(level.keptEnd);
        out += ']';
        return Kept();
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception&) {
        return false;
    }

private:
    struct Level {
        bool object = false;
        /// Where the text of this value, with its key or comma, begins.
        std::size_t valueStart = 0;
        /// Members or elements written that hold something.
        std::size_t kept = 0;
        /// Of a list: the end of the last element that holds something. Of an object: where the current key begins.
        std::size_t keptEnd = 0, keyStart = 0;
        std::size_t elements = 0;
        std::vector<std::size_t> keyHashes;
    };

    /// Where the value that comes next begins, after the comma that it needs in a list.
    std::size_t Begin() {
        if (depth_ == 0) return 0;
        Level& level = levels_[depth_ - 1];
        if (level.object) return level.keyStart;
        if (level.elements++ > 0) out += ',';
        return out.size();
    }
    /// The value that began there holds nothing: an object forgets its key, a list keeps the place.
    void Drop(std::size_t valueStart) {
        out.resize(valueStart);
        if (depth_ == 0 || !levels_[depth_ - 1].object) out += "null";
    }
    bool Kept() {
        if (depth_ == 0) return true;
        Level& level = levels_[depth_ - 1];
        ++level.kept;
        level.keptEnd = out.size();
        return true;
    }
    bool Open(bool object, char bracket) {
        const std::size_t valueStart = Begin();
        if (depth_ >= kMaxDepth) return false;
        if (levels_.size() == depth_) levels_.emplace_back();
        Level& level = levels_[depth_++];
        level.object = object;
        level.valueStart = valueStart;
        level.kept = level.elements = 0;
        level.keptEnd = level.keyStart = 0;
        level.keyHashes.clear();
        out += bracket;
        return true;
    }
    template <class Number>
    bool Whole(Number value) {
        Begin();
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.append(digits, end);
        return Kept();
    }
    /// As the library quotes it, which most texts need nothing for.
    void Quote(const std::string& text) {
        for (const char c : text) {
            if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') {
                scratch_ = text;
                out += scratch_.dump();
                return;
            }
        }
        out += '"';
        out += text;
        out += '"';
    }

    static constexpr std::size_t kMaxDepth = 512;
    std::vector<Level> levels_;
    std::size_t depth_ = 0;
    Json scratch_;
};

/// Writes what the value holds, as the pruner does, and writes nothing when it holds nothing.
bool PruneInto(const JsonDocument& document, const JsonValue& value, std::string& out) {
    const std::size_t start = out.size();
    switch (value.kind) {
        case JsonKind::Null: return false;
        case JsonKind::Array: {
            std::size_t keptEnd = 0;
            out += '[';
            const JsonValue* element = document.First(value);
            for (std::uint32_t number = 0; number < value.count; ++number, element = document.After(*element)) {
                if (number > 0) out += ',';
                if (PruneInto(document, *element, out)) {
                    keptEnd = out.size();
                } else {
                    out += "null";
                }
            }
            if (keptEnd == 0) break;
            out.resize(keptEnd);
            out += ']';
            return true;
        }
        case JsonKind::Object: {
            bool kept = false;
            out += '{';
            const JsonValue* name = document.First(value);
            for (std::uint32_t number = 0; number < value.count;
                 ++number, name = document.After(document.Next(*name))) {
                const std::size_t memberStart = out.size();
                if (kept) out += ',';
                document.DumpInto(*name, out);
                out += ':';
                if (PruneInto(document, document.Next(*name), out)) {
                    kept = true;
                } else {
                    out.resize(memberStart);
                }
            }
            if (!kept) break;
            out += '}';
            return true;
        }
        default: document.DumpInto(value, out); return true;
    }
    out.resize(start);
    return false;
}

/// Prunes as it reads, in one pass and without a document, what an upload of the game's mostly is: texts of plain
/// ASCII, numbers that fit, keys that come once. On anything else it gives up, and the document reads the text: what
/// it writes is what the document's pruning would.
class OnePassPruner {
public:
    explicit OnePassPruner(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {
        out_.reserve(text.size());
    }

    std::optional<std::string> Pruned() {
        SkipSpace();
        bool kept = false;
        if (!Value(kept)) return std::nullopt;
        SkipSpace();
        if (at_ != end_) return std::nullopt;
        if (!kept) out_ = "null";
        return std::move(out_);
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipSpace() {
        while (at_ != end_ && IsSpace(*at_)) ++at_;
    }

    /// Writes the value when it holds something, and says so in `kept`.
    bool Value(bool& kept) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return Object(kept);
            case '[': return List(kept);
            case '"': return kept = String();
            case 't': return kept = Literal("true");
            case 'f': return kept = Literal("false");
            case 'n': kept = false; return Literal("null", false);
            default: return kept = Number();
        }
    }

    bool Literal(std::string_view word, bool written = true) {
        if (std::size_t(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0) return false;
        at_ += word.size();
        if (written) out_ += word;
        return true;
    }

    /// A text without escapes and of printable ASCII alone, written as it stands.
    bool String() {
        const char* start = at_++;
        // Eight bytes at a time while none of them ends the text or asks for the document.
        constexpr std::uint64_t kEach = 0x0101010101010101;
        constexpr std::uint64_t kHigh = 0x8080808080808080;
        const auto hasZero = [](std::uint64_t word) { return (word - kEach) & ~word & kHigh; };
        for (std::uint64_t eight = 0; end_ - at_ >= 8; at_ += 8) {
            std::memcpy(&eight, at_, 8);
            if ((eight & kHigh) != 0 || hasZero(eight ^ ('"' * kEach)) != 0 || hasZero(eight ^ ('\\' * kEach)) != 0 ||
                ((eight - 0x20 * kEach) & ~eight & kHigh) != 0) {
                break;
            }
        }
        for (; at_ != end_; ++at_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                out_.append(start, ++at_);
                return true;
            }
            if (c < 0x20 || c >= 0x80 || c == '\\') return false;
        }
        return false;
    }

    bool Digits() {
        const char* from = at_;
        while (at_ != end_ && IsDigit(*at_)) ++at_;
        return at_ != from;
    }

    /// As the document reads a number and writes it back.
    bool Number() {
        const char* start = at_;
        if (*at_ == '-') ++at_;
        if (at_ == end_) return false;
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
        char digits[64];
        const auto write = [&](auto number) {
            const auto read = std::from_chars(start, at_, number);
            if (read.ec != std::errc{} || read.ptr != at_) return false;
            if constexpr (std::is_floating_point_v<decltype(number)>) {
                if (!std::isfinite(number)) return false;
                out_.append(digits, nlohmann::detail::to_chars(digits, std::end(digits), number));
            } else {
                out_.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
            }
            return true;
        };
        if (!whole) return write(0.0);
        return *start == '-' ? write(std::int64_t(0)) : write(std::uint64_t(0));
    }

    bool Deeper() { return ++depth_ <= kJsonMaxDepth; }

    bool List(bool& kept) {
        if (!Deeper()) return false;
        const std::size_t start = out_.size();
        std::size_t keptEnd = 0;
        out_ += '[';
        ++at_;
        SkipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
        } else {
            for (bool first = true;; first = false) {
                if (!first) out_ += ',';
                bool element = false;
                if (!Value(element)) return false;
                if (element) {
                    keptEnd = out_.size();
                } else {
                    out_ += "null";
                }
                SkipSpace();
                if (at_ == end_) return false;
                if (*at_ == ']') {
                    ++at_;
                    break;
                }
                if (*at_++ != ',') return false;
                SkipSpace();
            }
        }
        --depth_;
        kept = keptEnd != 0;
        out_.resize(kept ? keptEnd : start);
        if (kept) out_ += ']';
        return true;
    }

    bool Object(bool& kept) {
        if (!Deeper()) return false;
        const std::size_t start = out_.size();
        const std::size_t keysFrom = keys_.size();
        kept = false;
        out_ += '{';
        ++at_;
        SkipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
        } else {
            for (;;) {
                const std::size_t memberStart = out_.size();
                if (kept) out_ += ',';
                if (at_ == end_ || *at_ != '"') return false;
                const char* key = at_;
                if (!String()) return false;
                keys_.emplace_back(key, std::size_t(at_ - key));
                SkipSpace();
                if (at_ == end_ || *at_ != ':') return false;
                ++at_;
                out_ += ':';
                SkipSpace();
                bool member = false;
                if (!Value(member)) return false;
                if (member) {
                    kept = true;
                } else {
                    out_.resize(memberStart);
                }
                SkipSpace();
                if (at_ == end_) return false;
                if (*at_ == '}') {
                    ++at_;
                    break;
                }
                if (*at_++ != ',') return false;
                SkipSpace();
            }
        }
        --depth_;
        if (RepeatsAKey(keysFrom)) return false;
        keys_.resize(keysFrom);
        out_.resize(kept ? out_.size() : start);
        if (kept) out_ += '}';
        return true;
    }

    /// The library keeps the last of a key that comes twice; the document leaves that to it, and so does this.
    bool RepeatsAKey(std::size_t keysFrom) {
        // A record has a few keys, most of them of lengths of their own.
        constexpr std::size_t kFewKeys = 24;
        if (keys_.size() - keysFrom <= kFewKeys) {
            for (std::size_t one = keysFrom; one < keys_.size(); ++one) {
                for (std::size_t other = one + 1; other < keys_.size(); ++other) {
                    if (keys_[one].size() == keys_[other].size() && keys_[one] == keys_[other]) return true;
                }
            }
            return false;
        }
        scratch_.assign(keys_.begin() + std::ptrdiff_t(keysFrom), keys_.end());
        std::sort(scratch_.begin(), scratch_.end());
        return std::adjacent_find(scratch_.begin(), scratch_.end()) != scratch_.end();
    }

    const char* at_;
    const char* end_;
    std::string out_;
    /// Of the objects that are open, as they stand in the text.
    std::vector<std::string_view> keys_, scratch_;
    int depth_ = 0;
};

}  // namespace

std::optional<std::string> PrunedJson(std::string_view text) {
    if (auto pruned = OnePassPruner(text).Pruned()) return pruned;
    if (JsonDocument document; document.Parse(text)) {
        std::string out;
        out.reserve(text.size());
        if (!PruneInto(document, document.Root(), out)) out = "null";
        return out;
    }
    if (JsonNestsTooDeeply(text)) return std::nullopt;
    Pruner pruner;
    pruner.out.reserve(text.size());
    if (Json::sax_parse(text, &pruner)) return std::move(pruner.out);
    if (pruner.gaveUp) return PrunedByTree(text);
    return std::nullopt;
}

}  // namespace dwellmix
