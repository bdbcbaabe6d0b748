// JSON for records. One field list drives both reading and writing:
//
//     struct KeyValue {
//         std::string Key;
//         int Value = 0;
//         void Fields(JsonFields& field) {
//             field("Key", Key);
//             field("Value", Value);
//         }
//     };
//
// A field is a bool, a number, an enumeration (as its number), a string, a record or `RawJson`, or a vector, a map by
// string, an optional or a shared pointer of those. Keys are written in the list's order. On reading, an unknown key
// is ignored and a missing one keeps the field's value. So does null, except that it empties an optional or a pointer
// and is left out of a list of pointers. A number may stand in quotes, and a string field takes a number.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json_stream.h"
#include "platform/result.h"

namespace dwellmix {

/// Any JSON value, kept as its text.
struct RawJson {
    std::string text = "null";

    bool operator==(const RawJson&) const = default;
};

template <class T>
void ReadJson(const JsonReader& reader, T& value);
template <class T>
void WriteJson(JsonWriter& writer, const T& value);

/// What a record's `Fields` lists its fields to.
class JsonFields {
public:
    explicit JsonFields(const JsonReader& reader) : reader_(&reader) {}
    explicit JsonFields(JsonWriter& writer) : writer_(&writer) {}

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (writer_) return Computed(key, value);
        if (const auto member = reader_->Member(key)) ReadJson(*member, value);
    }
    /// A property that is written and never read.
    template <class T>
    void Computed(std::string_view key, const T& value) {
        if (!writer_) return;
        writer_->Key(key);
        WriteJson(*writer_, value);
    }
    bool IsReading() const { return reader_ != nullptr; }

private:
    const JsonReader* reader_ = nullptr;
    JsonWriter* writer_ = nullptr;
};

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    WriteJson(writer, value);
    return writer.Take();
}

/// Fails for malformed or too deeply nested text, a value of the wrong kind, and the text `null`.
template <class T>
Result<T> FromJson(std::string_view text) {
    T value{};
    std::string error = JsonReader::Parse(
        text, &value, [](const JsonReader& root, void* target) { ReadJson(root, *static_cast<T*>(target)); });
    if (!error.empty()) return Failure{std::move(error)};
    return Result<T>(std::move(value));
}

namespace json_detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class List>
void ReadList(const JsonReader& reader, List& list) {
    using Element = typename List::value_type;
    list.clear();
    for (std::size_t i = 0, count = reader.ElementCount(); i < count; ++i) {
        const JsonReader element = reader.Element(i);
        if (kIs<Element, std::shared_ptr> && element.IsNull()) continue;
        Element value{};
        ReadJson(element, value);
        list.push_back(std::move(value));
    }
}

}  // namespace json_detail

template <class T>
void ReadJson(const JsonReader& reader, T& value) {
    using json_detail::kIs;
    if constexpr (std::is_same_v<T, RawJson>) {
        value.text = reader.Text();
    } else if (reader.IsNull()) {
        if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) value.reset();
    } else if constexpr (kIs<T, std::optional>) {
        ReadJson(reader, value.emplace());
    } else if constexpr (kIs<T, std::shared_ptr>) {
        auto made = std::make_shared<std::remove_const_t<typename T::element_type>>();
        ReadJson(reader, *made);
        value = std::move(made);
    } else if constexpr (std::is_enum_v<T>) {
        auto number = std::underlying_type_t<T>(value);
        reader.Read(number);
        value = T(number);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        reader.Read(value);
    } else if constexpr (kIs<T, std::vector>) {
        json_detail::ReadList(reader, value);
    } else if constexpr (json_detail::Map<T>) {
        value.clear();
        for (const std::string_view key : reader.Keys()) ReadJson(*reader.Member(key), value[std::string(key)]);
    } else if (reader.ExpectObject()) {
        JsonFields fields(reader);
        value.Fields(fields);
    }
}

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    using json_detail::kIs;
    if constexpr (std::is_same_v<T, RawJson>) {
        writer.Raw(value.text);
    } else if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
        value ? WriteJson(writer, *value) : writer.Raw("null");
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Raw(value ? "true" : "false");
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        writer.Number(std::int64_t(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Number(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        writer.String(value);
    } else if constexpr (kIs<T, std::vector>) {
        writer.Open('[');
        for (const auto& element : value) WriteJson(writer, element);
        writer.Close(']');
    } else {
        writer.Open('{');
        JsonFields fields(writer);
        if constexpr (json_detail::Map<T>) {
            for (const auto& [key, element] : value) fields.Computed(key, element);
        } else {
            // The list takes its fields by reference for the sake of reading; writing changes none of them.
            const_cast<T&>(value).Fields(fields);
        }
        writer.Close('}');
    }
}

}  // namespace dwellmix
