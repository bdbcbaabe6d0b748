#include "platform/standin/pruned_json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/json_document.h"
#include "platform/json_stream.h"

namespace dwellmix {

using Json = nlohmann::ordered_json;

std::optional<std::string> PrunedJsonByTree(std::string_view text) {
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

namespace {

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

/// Writes what a document holds, as the pruner does. A whole save passes through it value by value, so it writes into
/// room kept ahead of the text.
class DocumentPruner {
public:
    DocumentPruner(const JsonDocument& document, std::size_t room) : document_(document), text_(room, '\0') {}

    std::string Pruned() {
        if (!Value(document_.Root())) Put("null");
        text_.resize(size_);
        return std::move(text_);
    }

private:
    /// Writes what the value holds, and writes nothing when it holds nothing.
    bool Value(const JsonValue& value) {
        switch (value.kind) {
            case JsonKind::Null: return false;
            case JsonKind::Array: return List(value);
            case JsonKind::Object: return Object(value);
            default: Scalar(value); return true;
        }
    }

    bool List(const JsonValue& list) {
        const std::size_t start = size_;
        std::size_t keptEnd = 0;
        Put('[');
        const JsonValue* element = document_.First(list);
        for (std::uint32_t number = 0; number < list.count; ++number, element = document_.After(*element)) {
            if (number > 0) Put(',');
            if (Value(*element)) {
                keptEnd = size_;
            } else {
                Put("null");
            }
        }
        // A list keeps its places, but not the nulls at its end.
        size_ = keptEnd == 0 ? start : keptEnd;
        if (keptEnd != 0) Put(']');
        return keptEnd != 0;
    }

    bool Object(const JsonValue& object) {
        const std::size_t start = size_;
        bool kept = false;
        Put('{');
        const JsonValue* name = document_.First(object);
        for (std::uint32_t number = 0; number < object.count; ++number, name = document_.After(document_.Next(*name))) {
            const JsonValue& member = document_.Next(*name);
            if (member.kind == JsonKind::Null) continue;
            const std::size_t memberStart = size_;
            if (kept) Put(',');
            Scalar(*name);
            Put(':');
            if (Value(member)) {
                kept = true;
            } else {
                size_ = memberStart;
            }
        }
        if (!kept) {
            size_ = start;
            return false;
        }
        Put('}');
        return true;
    }

    /// As `JsonDocument::DumpInto` writes it. A text that stands in the source as it is has no byte that needs an
    /// escape, and a whole number is its digits.
    void Scalar(const JsonValue& value) {
        switch (value.kind) {
            case JsonKind::Boolean: Put(value.boolean ? "true" : "false"); return;
            case JsonKind::Integer: Digits(value.integer); return;
            case JsonKind::Unsigned: Digits(value.whole); return;
            case JsonKind::String:
                if (!value.decoded) {
                    const std::string_view text = document_.Text(value);
                    char* at = Room(text.size() + 2);
                    *at = '"';
                    std::memcpy(at + 1, text.data(), text.size());
                    at[text.size() + 1] = '"';
                    size_ += text.size() + 2;
                    return;
                }
                break;
            default: break;
        }
        scratch_.clear();
        document_.DumpInto(value, scratch_);
        Put(scratch_);
    }

    template <class Number>
    void Digits(Number number) {
        constexpr std::size_t kDigits = 24;
        char* at = Room(kDigits);
        size_ += std::size_t(std::to_chars(at, at + kDigits, number).ptr - at);
    }

    char* Room(std::size_t bytes) {
        if (size_ + bytes > text_.size()) text_.resize(std::max(2 * text_.size(), size_ + bytes));
        return text_.data() + size_;
    }
    void Put(char c) {
        *Room(1) = c;
        ++size_;
    }
    void Put(std::string_view bytes) {
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        size_ += bytes.size();
    }

    const JsonDocument& document_;
    /// Written up to `size_`.
    std::string text_;
    std::size_t size_ = 0;
    std::string scratch_;
};

}  // namespace

std::optional<std::string> PrunedJson(std::string_view text) {
    if (JsonDocument document; document.Parse(text)) return DocumentPruner(document, text.size()).Pruned();
    if (JsonNestsTooDeeply(text)) return std::nullopt;
    Pruner pruner;
    pruner.out.reserve(text.size());
    if (Json::sax_parse(text, &pruner)) return std::move(pruner.out);
    if (pruner.gaveUp) return PrunedJsonByTree(text);
    return std::nullopt;
}

}  // namespace dwellmix
