#include "platform/standin/pruned_json.h"

#include <charconv>
#include <cstdint>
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

bool IsContainer(const JsonValue& value) {
    return value.kind == JsonKind::Array || value.kind == JsonKind::Object;
}

/// Writes what the value holds, as the pruner does, and writes nothing when it holds nothing.
bool PruneInto(const JsonDocument& document, const JsonValue& value, std::string& out) {
    if (!IsContainer(value)) {
        if (value.kind == JsonKind::Null) return false;
        document.DumpInto(value, out);
        return true;
    }
    const std::size_t start = out.size();
    if (value.kind == JsonKind::Array) {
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
        if (keptEnd != 0) {
            out.resize(keptEnd);
            out += ']';
            return true;
        }
    } else {
        bool kept = false;
        out += '{';
        const JsonValue* name = document.First(value);
        for (std::uint32_t number = 0; number < value.count; ++number, name = document.After(document.Next(*name))) {
            const JsonValue& member = document.Next(*name);
            if (member.kind == JsonKind::Null) continue;
            const std::size_t memberStart = out.size();
            if (kept) out += ',';
            document.DumpInto(*name, out);
            out += ':';
            if (PruneInto(document, member, out)) {
                kept = true;
            } else {
                out.resize(memberStart);
            }
        }
        if (kept) {
            out += '}';
            return true;
        }
    }
    out.resize(start);
    return false;
}

}  // namespace

std::optional<std::string> PrunedJson(std::string_view text) {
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
    if (pruner.gaveUp) return PrunedJsonByTree(text);
    return std::nullopt;
}

}  // namespace dwellmix
