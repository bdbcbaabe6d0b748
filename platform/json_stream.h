// The plain reader and writer beneath "platform/json.h". They keep the JSON library, slow to compile, out of headers.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dwellmix {

class JsonDocument;
struct JsonValue;

/// Far deeper than any record, and far shallower than the stack.
inline constexpr int kJsonMaxDepth = 64;

namespace json_detail {

/// Short texts, as a save's are, compare faster eight bytes at a time than through a call.
[[gnu::always_inline]] inline bool SameText(std::string_view one, std::string_view two) {
    if (one.size() != two.size()) return false;
    const std::size_t size = one.size();
    if (size < 8) {
        // Two loads that may overlap, rather than a loop over the bytes.
        if (size >= 4) {
            const auto fourAt = [](std::string_view text, std::size_t at) {
                std::uint32_t word = 0;
                std::memcpy(&word, text.data() + at, 4);
                return word;
            };
            return fourAt(one, 0) == fourAt(two, 0) && fourAt(one, size - 4) == fourAt(two, size - 4);
        }
        return size == 0 || (one[0] == two[0] && one[size / 2] == two[size / 2] && one[size - 1] == two[size - 1]);
    }
    const auto eightAt = [](std::string_view text, std::size_t at) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        return word;
    };
    for (std::size_t at = 0; at + 8 < size; at += 8) {
        if (eightAt(one, at) != eightAt(two, at)) return false;
    }
    // The last eight, which may overlap those before them.
    return eightAt(one, size - 8) == eightAt(two, size - 8);
}

}  // namespace json_detail

/// Whether the text nests deeper than any reader here walks. A glance over the text, without parsing it.
bool JsonNestsTooDeeply(std::string_view text);

/// One value of a parsed text. Asking it for the wrong kind changes nothing and fails the whole `Parse`.
class JsonReader {
public:
    /// Hands the root to `read`, and gives the first error, or nothing.
    static std::string Parse(std::string_view text, void* target, void (*read)(const JsonReader&, void*));

    bool IsNull() const;
    bool ExpectObject() const;
    std::optional<JsonReader> Member(std::string_view key) const;
    std::vector<std::string_view> Keys() const;
    std::size_t ElementCount() const;
    JsonReader Element(std::size_t index) const;
    /// The value as JSON text.
    std::string Text() const;

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(unsigned& value) const;
    void Read(std::int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;

private:
    JsonReader(const JsonDocument& document, const JsonValue& value, std::string_view key, std::string& error)
        : document_(&document), value_(&value), key_(key), error_(&error) {}
    template <class Number>
    void ReadNumber(Number& value) const;
    bool Expect(bool holds, std::string_view kind) const;

    const JsonDocument* document_;
    const JsonValue* value_;
    std::string_view key_;
    std::string* error_;
};

/// Builds compact JSON text, and puts in the commas.
class JsonWriter {
public:
    JsonWriter() = default;
    /// Writes in the room of a text that `Take` gave before.
    explicit JsonWriter(std::string room) : text_(std::move(room)) { text_.resize(text_.capacity()); }

    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view key);
    /// Bytes that are not UTF-8 are replaced.
    void String(std::string_view text);
    void Number(std::int64_t number);
    /// Infinities and NaN, which JSON lacks, are written as null.
    void Number(float number);
    void Number(double number);
    void Raw(std::string_view json);
    /// Room for a text of this length from the start, which spares a large one the copies of its growth.
    void Reserve(std::size_t bytes);
    /// Puts in the comma that the next value needs, and gives where that value begins.
    std::size_t BeginValue();
    std::size_t Size() const { return length_; }

    std::string Take() {
        text_.resize(length_);
        length_ = 0;
        return std::move(text_);
    }

private:
    /// Puts in the comma that the last value needs, then the pieces.
    void Append(std::string_view before, std::string_view text, std::string_view after);
    template <class Value>
    void Real(Value number);

    /// Grows ahead of the text, whose end is at `length_`.
    std::string text_;
    std::size_t length_ = 0;
    bool afterValue_ = false;
};

}  // namespace dwellmix
