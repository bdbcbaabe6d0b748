#include "platform/json_stream.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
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

bool IsNestedTooDeeply(std::string_view text) {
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

template <class Real>
std::string RealText(Real number) {
    return std::isfinite(number) ? fmt::format("{}", number) : "null";
}

}  // namespace

std::string JsonReader::Parse(std::string_view text, void* target, void (*read)(const JsonReader&, void*)) {
    if (IsNestedTooDeeply(text)) return "the JSON is nested too deeply";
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

void JsonWriter::Raw(std::string_view json) {
    if (afterValue_) text_ += ',';
    text_ += json;
    afterValue_ = true;
}

void JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    afterValue_ = false;
}

void JsonWriter::Close(char bracket) {
    text_ += bracket;
    afterValue_ = true;
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    text_ += ':';
    afterValue_ = false;
}

void JsonWriter::String(std::string_view text) {
    const auto standsAsItIs = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (!std::ranges::all_of(text, standsAsItIs)) return Raw(Dump(Json(text)));
    Raw("\"");
    text_.append(text) += '"';
}

void JsonWriter::Number(std::int64_t number) {
    Raw(std::to_string(number));
}

void JsonWriter::Number(float number) {
    Raw(RealText(number));
}

void JsonWriter::Number(double number) {
    Raw(RealText(number));
}

}  // namespace dwellmix
