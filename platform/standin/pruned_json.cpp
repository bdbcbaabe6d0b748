#include "platform/standin/pruned_json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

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

/// Writes what a document holds, as the tree's pruning does. A whole save passes through it value by value, so it
/// writes into room kept ahead of the text.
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
    // The few texts that the document leaves to the library, such as one with a key twice or a number too large.
    if (JsonNestsTooDeeply(text)) return std::nullopt;
    return PrunedJsonByTree(text);
}

}  // namespace dwellmix
