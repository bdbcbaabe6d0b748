#include "platform/json_stream.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace dwellmix {
namespace {

using Json = nlohmann::json;

/// Far deeper than any record, and far shallower than the stack.
constexpr int kMaxDepth = 64;

const Json& NodeOf(const void* node) {
    return *static_cast<const Json*>(node);
}

}  // namespace

bool JsonNestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            i += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > kMaxDepth;
}

namespace {

/// Printable ASCII that needs no escape. Eight bytes at a time: a byte of `word` that is below 0x20, above 0x7E, '"' or
/// '\\' sets the top bit of its place in the result.
bool StandsAsItIs(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kTops = kOnes * 0x80;
    const auto standOut = [](std::uint64_t word) {
        const auto zeroIn = [](std::uint64_t bytes) { return (bytes - kOnes) & ~bytes & kTops; };
        return ((word - kOnes * 0x20) | (word + kOnes * 0x01) | zeroIn(word ^ (kOnes * '"')) |
                zeroIn(word ^ (kOnes * '\\')) | word) &
               kTops;
    };
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        if (standOut(word)) return false;
    }
    return std::all_of(text.begin() + at, text.end(),
                       [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

std::string Dump(const Json& node) {
    return node.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<double> NumberIn(const Json& node) {
    if (node.is_number()) return node.get<double>();
    if (!node.is_string()) return std::nullopt;
    const auto& text = node.get_ref<const std::string&>();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Number>
bool Fits(double number) {
    using Limits = std::numeric_limits<Number>;
    if (!Limits::is_integer) return std::abs(number) <= double(Limits::max());
    return number == std::trunc(number) && number >= double(Limits::min()) && number < std::ldexp(1, Limits::digits);
}

}  // namespace

std::string JsonReader::Parse(std::string_view text, void* target, void (*read)(const JsonReader&, void*)) {
    if (JsonNestsTooDeeply(text)) return "the JSON is nested too deeply";
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        return fmt::format("the JSON is malformed at byte {}", error.byte);
    } catch (const Json::exception&) {
        return "the JSON holds a number out of range";
    }
    if (root.is_null()) return "the JSON is null";
    std::string error;
    read(JsonReader(&root, "", error), target);
    return error;
}

bool JsonReader::Expect(bool holds, std::string_view kind) const {
    if (!holds && error_->empty()) {
        *error_ = key_.empty() ? fmt::format("the JSON is not {}", kind) : fmt::format("\"{}\" is not {}", key_, kind);
    }
    return holds;
}

bool JsonReader::IsNull() const {
    return NodeOf(node_).is_null();
}

bool JsonReader::ExpectObject() const {
    return Expect(NodeOf(node_).is_object(), "an object");
}

std::optional<JsonReader> JsonReader::Member(std::string_view key) const {
    const auto found = NodeOf(node_).find(key);
    if (found == NodeOf(node_).end()) return std::nullopt;
    return JsonReader(&*found, found.key(), *error_);
}

std::vector<std::string_view> JsonReader::Keys() const {
    std::vector<std::string_view> keys;
    if (!ExpectObject()) return keys;
    for (const auto& member : NodeOf(node_).get_ref<const Json::object_t&>()) keys.push_back(member.first);
    return keys;
}

std::size_t JsonReader::ElementCount() const {
    return Expect(NodeOf(node_).is_array(), "a list") ? NodeOf(node_).size() : 0;
}

JsonReader JsonReader::Element(std::size_t index) const {
    return {&NodeOf(node_)[index], key_, *error_};
}

std::string JsonReader::Text() const {
    return Dump(NodeOf(node_));
}

template <class Number>
void JsonReader::ReadNumber(Number& value) const {
    const Json& node = NodeOf(node_);
    const auto number = NumberIn(node);
    if (!Expect(number && Fits<Number>(*number), std::is_integral_v<Number> ? "a whole number in range" : "a number")) {
        return;
    }
    value = node.is_number_integer() ? node.get<Number>() : Number(*number);
}

void JsonReader::Read(bool& value) const {
    const Json& node = NodeOf(node_);
    if (!Expect(node.is_boolean() || node.is_number(), "true or false")) return;
    value = node.is_boolean() ? node.get<bool>() : node.get<double>() != 0;
}

void JsonReader::Read(int& value) const {
    ReadNumber(value);
}

void JsonReader::Read(unsigned& value) const {
    ReadNumber(value);
}

void JsonReader::Read(std::int64_t& value) const {
    ReadNumber(value);
}

void JsonReader::Read(float& value) const {
    ReadNumber(value);
}

void JsonReader::Read(double& value) const {
    ReadNumber(value);
}

void JsonReader::Read(std::string& value) const {
    const Json& node = NodeOf(node_);
    if (!Expect(node.is_string() || node.is_number(), "a text")) return;
    value = node.is_string() ? node.get<std::string>() : Dump(node);
}

void JsonWriter::Append(std::string_view before, std::string_view text, std::string_view after) {
    const std::size_t comma = afterValue_ ? 1 : 0, added = comma + before.size() + text.size() + after.size();
    if (length_ + added > text_.size()) text_.resize(std::max(2 * text_.size(), length_ + added + 256));
    char* out = text_.data() + length_;
    length_ += added;
    if (comma) *out++ = ',';
    // The pieces around the text are a character or two.
    for (const char c : before) *out++ = c;
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    out += text.size();
    for (const char c : after) *out++ = c;
}

void JsonWriter::Reserve(std::size_t bytes) {
    if (bytes > text_.size()) text_.resize(bytes);
}

void JsonWriter::Raw(std::string_view json) {
    Append({}, json, {});
    afterValue_ = true;
}

void JsonWriter::Open(char bracket) {
    Append({}, {&bracket, 1}, {});
    afterValue_ = false;
}

void JsonWriter::Close(char bracket) {
    afterValue_ = false;
    Append({}, {&bracket, 1}, {});
    afterValue_ = true;
}

void JsonWriter::Key(std::string_view key) {
    if (StandsAsItIs(key)) {
        Append("\"", key, "\":");
    } else {
        Append({}, Dump(Json(key)), ":");
    }
    afterValue_ = false;
}

void JsonWriter::String(std::string_view text) {
    if (!StandsAsItIs(text)) return Raw(Dump(Json(text)));
    Append("\"", text, "\"");
    afterValue_ = true;
}

void JsonWriter::Number(std::int64_t number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    Raw({digits, std::size_t(end - digits)});
}

void JsonWriter::Number(float number) {
    Real(number);
}

void JsonWriter::Number(double number) {
    Real(number);
}

template <class Value>
void JsonWriter::Real(Value number) {
    if (!std::isfinite(number)) return Raw("null");
    // A whole number below these has no shorter text than its digits, and is written without an exponent.
    constexpr Value kExactBelow = std::is_same_v<Value, float> ? Value(1 << 24) : Value(1e15);
    if (number == std::trunc(number) && std::abs(number) < kExactBelow && !(number == 0 && std::signbit(number))) {
        return Number(std::int64_t(number));
    }
    // Through fmt::format rather than into a buffer: the library's buffer entry has another name under clang.
    Raw(fmt::format("{}", number));
}

}  // namespace dwellmix
