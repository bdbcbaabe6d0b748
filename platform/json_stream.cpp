/*
 * Reads values out of a parsed document, and writes compact JSON into a growing buffer.
 * `JsonReader::Parse` holds the document and the error text for one call, and its readers are
 * views into both, so none may outlive the callback. A failed expectation leaves its message in
 * that shared text, and reading goes on. The writer remembers only whether a value has just ended,
 * which decides the comma; pairing brackets and putting a key before each member's value is up to
 * the caller.
 */
#include "platform/json_stream.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/json_document.h"

namespace dwellmix {
namespace {

using Json = nlohmann::json;

}  // namespace

bool JsonNestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // Stops at the bracket that brings the depth to 65; 64 open at once still pass.
    for (std::size_t i = 0; i < text.size() && depth <= kJsonMaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the byte after a backslash, so that in "a\"[" the escaped quote does not end
            // the string and the bracket is not counted.
            i += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > kJsonMaxDepth;
}

namespace {

/// Printable ASCII that needs no escape. Eight bytes at a time: a byte of `word` that is below 0x20, above 0x7E, '"' or
/// '\\' sets the top bit of its place in the result.
bool StandsAsItIs(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kTops = kOnes * 0x80;
    // A space less 0x20 is 0x00 and '~' plus 1 is 0x7F, both with the top bit clear, while 0x1F
    // gives 0xFF and 0x7F gives 0x80. A quote becomes zero under the xor, which `zeroIn` turns
    // into 0x80. A borrow or carry may mark a neighbour too, but only when some byte stands out
    // already, and callers ask only whether the result is zero.
    const auto standOut = [](std::uint64_t word) {
        const auto zeroIn = [](std::uint64_t bytes) { return (bytes - kOnes) & ~bytes & kTops; };
        return ((word - kOnes * 0x20) | (word + kOnes * 0x01) | zeroIn(word ^ (kOnes * '"')) |
                zeroIn(word ^ (kOnes * '\\')) | word) &
               kTops;
    };
    const auto eightAt = [&](std::size_t at) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        return word;
    };
    if (text.size() < 8) {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    }
    // Leaves the last full eight to the check after the loop: 16 bytes are read at 0 and then 8,
    // 11 bytes at 0 and then 3.
    for (std::size_t at = 0; at + 8 < text.size(); at += 8) {
        if (standOut(eightAt(at))) return false;
    }
    // The last eight, which may overlap those before them.
    return !standOut(eightAt(text.size() - 8));
}

/// Most of what is written is a few bytes: a key, a number, an id. Those are copied without a call.
void CopyShort(char* out, std::string_view text) {
    const std::size_t size = text.size();
    // Two eights reach 16 bytes at most. For 11 bytes they cover 0 to 7 and 3 to 10, and write the
    // shared ones twice alike.
    if (size > 16) {
        std::memcpy(out, text.data(), size);
    } else if (size >= 8) {
        // Two eights that may overlap.
        char first[8], last[8];
        std::memcpy(first, text.data(), 8);
        std::memcpy(last, text.data() + size - 8, 8);
        std::memcpy(out, first, 8);
        std::memcpy(out + size - 8, last, 8);
    } else {
        for (std::size_t i = 0; i < size; ++i) out[i] = text[i];
    }
}

// By default the library throws on bytes that are not UTF-8; `replace` writes U+FFFD instead. The
// -1 keeps everything on one line.
std::string Dump(const Json& node) {
    return node.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsNumber(const JsonValue& value) {
    return value.kind == JsonKind::Integer || value.kind == JsonKind::Unsigned || value.kind == JsonKind::Real;
}

double NumberOf(const JsonValue& value) {
    if (value.kind == JsonKind::Integer) return double(value.integer);
    if (value.kind == JsonKind::Unsigned) return double(value.whole);
    return value.real;
}

// A text counts as a number only if all of it is one: "12" gives 12, while "12px", " 12" and ""
// give nothing. "inf" and "nan" do get through here, and are refused by `Fits`.
std::optional<double> NumberIn(const JsonDocument& document, const JsonValue& value) {
    if (IsNumber(value)) return NumberOf(value);
    if (value.kind != JsonKind::String) return std::nullopt;
    const std::string_view text = document.Text(value);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Number>
bool Fits(double number) {
    using Limits = std::numeric_limits<Number>;
    if (!Limits::is_integer) return std::abs(number) <= double(Limits::max());
    // The upper bound is a power of two, exact as a double, and is itself left out: for int,
    // 2147483647 fits and 2147483648 does not. The max of a 64-bit type would round up as a double
    // and admit a number one too large. 2.5 fails the first test, and so does NaN.
    return number == std::trunc(number) && number >= double(Limits::min()) && number < std::ldexp(1, Limits::digits);
}

}  // namespace

std::string JsonReader::Parse(std::string_view text, void* target, void (*read)(const JsonReader&, void*)) {
    JsonDocument document;
    // False is not yet an error, since the library may still read the text. The depth is ruled out
    // first, so that the library gets nothing nested past `kJsonMaxDepth`. If it then reports no
    // error, the document holds its reading and goes on as usual.
    if (!document.Parse(text)) {
        if (JsonNestsTooDeeply(text)) return "the JSON is nested too deeply";
        if (std::string error = document.ParseThroughLibrary(text); !error.empty()) return error;
    }
    if (document.Root().kind == JsonKind::Null) return "the JSON is null";
    std::string error;
    read(JsonReader(document, document.Root(), "", error), target);
    return error;
}

// Keeps the first failure only, as later ones often follow from it. At the root the key is empty,
// which gives "the JSON is not a list"; beneath a key it gives "\"size\" is not a number".
bool JsonReader::Expect(bool holds, std::string_view kind) const {
    if (!holds && error_->empty()) {
        *error_ = key_.empty() ? fmt::format("the JSON is not {}", kind) : fmt::format("\"{}\" is not {}", key_, kind);
    }
    return holds;
}

bool JsonReader::IsNull() const {
    return value_->kind == JsonKind::Null;
}

bool JsonReader::ExpectObject() const {
    return Expect(value_->kind == JsonKind::Object, "an object");
}

std::optional<JsonReader> JsonReader::Member(std::string_view key) const {
    // Neither another kind nor an absent key is an error here; a caller that insists on an object
    // asks `ExpectObject`.
    if (value_->kind != JsonKind::Object) return std::nullopt;
    const JsonValue* member = document_->Member(*value_, key);
    if (!member) return std::nullopt;
    // The key as the document holds it, which outlives the one asked for.
    return JsonReader(*document_, *member, document_->Text(*(member - 1)), *error_);
}

std::vector<std::string_view> JsonReader::Keys() const {
    if (!ExpectObject()) return {};
    return document_->Keys(*value_);
}

std::size_t JsonReader::ElementCount() const {
    return Expect(value_->kind == JsonKind::Array, "a list") ? value_->count : 0;
}

JsonReader JsonReader::Element(std::size_t index) const {
    // An element has no key of its own, so it takes the list's, and an error in it names the list.
    // The index must be below `ElementCount`.
    return {*document_, document_->Element(*value_, index), key_, *error_};
}

std::string JsonReader::Text() const {
    return document_->Dump(*value_);
}

template <class Number>
void JsonReader::ReadNumber(Number& value) const {
    const auto number = NumberIn(*document_, *value_);
    if (!Expect(number && Fits<Number>(*number), std::is_integral_v<Number> ? "a whole number in range" : "a number")) {
        return;
    }
    // The double served for the check of the range. Whole numbers are taken from their own 64
    // bits, since a double would turn 9007199254740993 into 9007199254740992.
    if (value_->kind == JsonKind::Integer) {
        value = Number(value_->integer);
    } else if (value_->kind == JsonKind::Unsigned) {
        value = Number(value_->whole);
    } else {
        value = Number(*number);
    }
}

void JsonReader::Read(bool& value) const {
    // Numbers pass as well: 0 reads as false and any other as true.
    if (!Expect(value_->kind == JsonKind::Boolean || IsNumber(*value_), "true or false")) return;
    value = value_->kind == JsonKind::Boolean ? value_->boolean : NumberOf(*value_) != 0;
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
    // A number is taken as its JSON text, so 12 reads as "12".
    if (!Expect(value_->kind == JsonKind::String || IsNumber(*value_), "a text")) return;
    value = value_->kind == JsonKind::String ? std::string(document_->Text(*value_)) : document_->Dump(*value_);
}

void JsonWriter::Append(std::string_view before, std::string_view text, std::string_view after) {
    const std::size_t comma = afterValue_ ? 1 : 0, added = comma + before.size() + text.size() + after.size();
    // The buffer runs ahead of the text, so most appends only copy. The spare 256 serve a small
    // start: three bytes into an empty writer make it 259 long.
    if (length_ + added > text_.size()) text_.resize(std::max(2 * text_.size(), length_ + added + 256));
    // Taken after the resize, which may move the buffer.
    char* out = text_.data() + length_;
    length_ += added;
    if (comma) *out++ = ',';
    // The pieces around the text are a character or two.
    for (const char c : before) *out++ = c;
    CopyShort(out, text);
    out += text.size();
    for (const char c : after) *out++ = c;
}

void JsonWriter::Reserve(std::size_t bytes) {
    if (bytes > text_.size()) text_.resize(bytes);
}

std::size_t JsonWriter::BeginValue() {
    // Three empty pieces write the comma alone. Clearing the flag keeps the value that follows
    // from adding a second one: after "[1" this leaves "[1," and gives 3.
    Append({}, {}, {});
    afterValue_ = false;
    return length_;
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
    // Without this a list would end as "[1,]". The flag is set again below because the closed list
    // is itself a value.
    afterValue_ = false;
    Append({}, {&bracket, 1}, {});
    afterValue_ = true;
}

void JsonWriter::Key(std::string_view key) {
    if (StandsAsItIs(key)) {
        Append("\"", key, "\":");
    } else {
        // The library's text brings its own quotes, so only the colon is added.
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
    // The longest, -9223372036854775808, takes 20 characters, so the conversion cannot run out of
    // room.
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
    // Negative zero is kept out because the cast to an integer would lose its sign. 3.0 is written
    // as 3.
    if (number == std::trunc(number) && std::abs(number) < kExactBelow && !(number == 0 && std::signbit(number))) {
        return Number(std::int64_t(number));
    }
    // Through fmt::format rather than into a buffer: the library's buffer entry has another name under clang.
    Raw(fmt::format("{}", number));
}

}  // namespace dwellmix
