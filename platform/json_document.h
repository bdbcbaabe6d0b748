// A parsed JSON text, kept flat beneath "platform/json_stream.h": its values in the order of the text, each knowing
// where the one after it begins. A reader that asks for a record's fields in the order in which they were written finds
// each one at once, and a whole save takes one allocation for its values and one for its escaped texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dwellmix {

enum class JsonKind : std::uint8_t { Null, Boolean, Integer, Unsigned, Real, String, Array, Object };

struct JsonValue {
    JsonKind kind = JsonKind::Null;
    bool boolean = false;
    /// A text that held escapes is kept decoded in the document, else where it stands in the source.
    bool decoded = false;
    /// The index of the first value past this one and all that it holds.
    std::uint32_t after = 0;
    /// Elements of a list or members of an object, each member a key (a text) followed by its value.
    std::uint32_t count = 0;
    /// Of a list or an object: where the last lookup in it ended, as a number and as the index of the value there, so
    /// that one in order starts from there.
    mutable std::uint32_t hintIndex = 0;
    union {
        std::int64_t integer = 0;
        std::uint64_t whole;
        double real;
        struct {
            std::uint32_t at, size;
        } text;
        mutable std::uint32_t hintValue;
    };
};

class JsonDocument {
public:
    /// False for a text that is no JSON as the standard has it, or that nests more deeply than `JsonNestsTooDeeply`
    /// allows. Texts that the library reads but that this does not say so as well: a key that comes twice, a number
    /// that does not fit its kind. Those are read through the library, whose reading of them this then holds.
    bool Parse(std::string_view text);
    /// Through the library, which also says what is wrong with the text; empty when it reads it.
    std::string ParseThroughLibrary(std::string_view text);

    const JsonValue& Root() const { return values_.front(); }
    const JsonValue* Member(const JsonValue& object, std::string_view key) const;
    const JsonValue& Element(const JsonValue& list, std::size_t index) const;
    /// In the order of the object.
    std::vector<std::string_view> Keys(const JsonValue& object) const;
    std::string_view Text(const JsonValue& value) const {
        return (value.decoded ? std::string_view(decoded_) : source_).substr(value.text.at, value.text.size);
    }
    /// The first element of a list, or the first key of an object.
    const JsonValue* First(const JsonValue& container) const { return &container + 1; }
    /// A key's value.
    const JsonValue& Next(const JsonValue& key) const { return values_[key.after]; }
    /// What follows the value and all that it holds; past the end of the document after its last value.
    const JsonValue* After(const JsonValue& value) const { return values_.data() + value.after; }
    /// The value written back compactly, as the library writes it: an object's keys in order of their bytes.
    std::string Dump(const JsonValue& value) const;
    /// The same, after what `out` holds.
    void DumpInto(const JsonValue& value, std::string& out) const;

private:
    class Parser;

    std::uint32_t IndexOf(const JsonValue& value) const { return std::uint32_t(&value - values_.data()); }

    std::string_view source_;
    std::vector<JsonValue> values_;
    std::string decoded_;
};

}  // namespace dwellmix
