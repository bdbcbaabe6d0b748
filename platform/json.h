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
// string, an optional or a shared pointer of those. A deque or an array stands as a list too. Keys are written in the
// list's order. On reading, an unknown key is ignored and a missing one keeps the field's value. So does null, except
// that it empties an optional or a pointer and is left out of a list of pointers. A number may stand in quotes, and a
// string field takes a number.
//
// The same list compares two records (`SameJson`), or a record with the image of another (`MatchesImage`), and copies
// one whole (`DeepCopy`). For that, it names the record's own fields, never a copy of one, and a field that is written
// only for some values asks `IsWriting()`.
//
// `JsonFields` asks at every field what it is walking the list for. A record that a save holds by the hundred makes its
// `Fields` a template over the walker instead, and names the walks that it takes (`DWELLMIX_WALKS_FIELDS`), so that
// matching, imaging and writing it compile to a walk of their own without a question per field.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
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
/// Whether the two values write the same text, as far as their fields tell; numbers are compared by their bits.
template <class T>
bool SameJson(const T& value, const T& other);
/// Gives the value records of its own in place of those that it shares through pointers, and so on within them.
template <class T>
void Deepen(T& value);

/// What is left of an image as a record is matched with it, field by field.
struct JsonImageCursor {
    std::string_view rest;
    bool same = true;
};
/// Appends the bytes of the value's fields to `image`: the record's own, without the other records of the heap that a
/// copy of it would have to reach.
template <class T>
void AppendImage(std::string& image, const T& value);
/// Whether the value writes the same text as the one whose image it is, as far as their fields tell, as `SameJson`
/// would find it: numbers are compared by their bits. It reads the image in order, as it was taken.
template <class T>
bool MatchesImage(const T& value, std::string_view image);
template <class T>
void MatchImage(JsonImageCursor& cursor, const T& value);

/// A copy that shares no record with the original, where a plain copy would share what its pointers hold.
template <class T>
T DeepCopy(const T& value) {
    T copy = value;
    Deepen(copy);
    return copy;
}

/// What a record's `Fields` lists its fields to.
class JsonFields {
public:
    /// Two records of one type, walked side by side: a field of the first stands at the same place in the second.
    struct Pair {
        std::uintptr_t first, second;
        std::size_t size;
        bool same = true;
    };
    struct Deepening {};

    explicit JsonFields(const JsonReader& reader) : reader_(&reader) {}
    explicit JsonFields(JsonWriter& writer) : writer_(&writer) {}
    explicit JsonFields(Pair& pair) : pair_(&pair) {}
    explicit JsonFields(Deepening) : deepening_(true) {}
    explicit JsonFields(std::string& image) : image_(&image) {}
    explicit JsonFields(JsonImageCursor& cursor) : cursor_(&cursor) {}

    /// Inlined into each field list, which would otherwise make a call for each field.
    template <class T>
    [[gnu::always_inline]] void operator()(std::string_view key, T& value) {
        if (writer_) return Computed(key, value);
        if (cursor_) return MatchImage(*cursor_, value);
        if (image_) return AppendImage(*image_, value);
        if (pair_) return Compare(value);
        if (deepening_) return Deepen(value);
        if (const auto member = reader_->Member(key)) ReadJson(*member, value);
    }
    /// A property that is written and never read. It follows from the fields, so a comparison passes it by.
    template <class T>
    void Computed(std::string_view key, const T& value) {
        if (!writer_) return;
        writer_->Key(key);
        WriteJson(*writer_, value);
    }
    bool IsReading() const { return reader_ != nullptr; }
    bool IsWriting() const { return writer_ != nullptr; }
    /// Whether the walk takes or matches an image, in which a record may give a run of its plain fields as one.
    bool TakesImage() const { return image_ || cursor_; }
    /// In an image, the bytes of the record's own fields that lie side by side and hold no padding.
    void Bytes(const void* data, std::size_t size);

private:
    template <class T>
    void Compare(const T& value) {
        if (!pair_->same) return;
        const auto offset = reinterpret_cast<std::uintptr_t>(&value) - pair_->first;
        // What is not a field of the record cannot be found in the other: count it as a difference.
        pair_->same = offset <= pair_->size && sizeof(T) <= pair_->size - offset &&
                      SameJson(value, *reinterpret_cast<const T*>(pair_->second + offset));
    }

    const JsonReader* reader_ = nullptr;
    JsonWriter* writer_ = nullptr;
    Pair* pair_ = nullptr;
    std::string* image_ = nullptr;
    JsonImageCursor* cursor_ = nullptr;
    bool deepening_ = false;
};

/// The walks that a record with a template `Fields` takes beside `JsonFields`, each fixed to one purpose. Those that
/// take or match an image read and write no JSON, and pass over computed fields.
struct JsonImageWalk {
    template <class T>
    void Computed(std::string_view, const T&) {}
    static constexpr bool IsReading() { return false; }
    static constexpr bool IsWriting() { return false; }
    static constexpr bool TakesImage() { return true; }
};
/// Those that write JSON take no image.
struct JsonWriteWalk {
    void Bytes(const void*, std::size_t) {}
    static constexpr bool IsReading() { return false; }
    static constexpr bool IsWriting() { return true; }
    static constexpr bool TakesImage() { return false; }
};

struct JsonImageMatch : JsonImageWalk {
    JsonImageCursor& cursor;
    template <class T>
    void operator()(std::string_view, T& value);
    [[gnu::always_inline]] void Bytes(const void* data, std::size_t size);
};
struct JsonImageAppend : JsonImageWalk {
    std::string& image;
    template <class T>
    void operator()(std::string_view, T& value);
    void Bytes(const void* data, std::size_t size) { image.append(static_cast<const char*>(data), size); }
};
/// Asks for the texts and lists that a record holds on the heap, which an image walk will soon read.
struct JsonImagePrefetch : JsonImageWalk {
    template <class T>
    [[gnu::always_inline]] void operator()(std::string_view, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            __builtin_prefetch(value.data());
        } else if constexpr (requires { value.data(); }) {
            __builtin_prefetch(value.data());
        }
    }
    void Bytes(const void*, std::size_t) {}
};
struct JsonFieldWrite : JsonWriteWalk {
    JsonWriter& writer;
    template <class T>
    [[gnu::always_inline]] void operator()(std::string_view key, T& value) {
        Computed(key, value);
    }
    template <class T>
    void Computed(std::string_view key, const T& value);
};

class JsonRewrite;
struct JsonImageRewrite : JsonImageWalk {
    JsonRewrite& rewrite;
    template <class T>
    void operator()(std::string_view, T& value);
    void Bytes(const void* data, std::size_t size);
};
struct JsonFieldRewrite : JsonWriteWalk {
    JsonRewrite& rewrite;
    JsonWriter& writer;
    template <class T>
    void operator()(std::string_view key, T& value);
    template <class T>
    void Computed(std::string_view key, const T& value);
};

/// Beside a record's template `Fields`: the walks that it is compiled for.
#define DWELLMIX_WALKS_FIELDS(Record)                 \
    template void Record::Fields(JsonFields&);        \
    template void Record::Fields(JsonImageMatch&);    \
    template void Record::Fields(JsonImageAppend&);   \
    template void Record::Fields(JsonImagePrefetch&); \
    template void Record::Fields(JsonFieldWrite&);    \
    template void Record::Fields(JsonImageRewrite&);  \
    template void Record::Fields(JsonFieldRewrite&)

/// Writes a value's JSON and takes its image, as `WriteJson` and `AppendImage` would, again and again. Of each record
/// that a list holds through a pointer, and whose `Fields` is a template, it takes the text and the image of the write
/// before when the record still matches that image: so a write in which few of them changed costs a match and a copy
/// for each of the others. Whether a record is taken is up to the match alone, never to its address, which only says
/// where to look.
class JsonRewrite {
public:
    /// Both stand until the next write.
    template <class T>
    void Write(const T& value);
    std::string_view Json() const { return json_; }
    std::string_view Image() const { return image_; }
    /// How many records the last write took from the one before.
    std::size_t Kept() const { return kept_; }

    // For the walks.
    template <class T>
    void Image(const T& value);
    void ImageBytes(const void* data, std::size_t size) { image_.append(static_cast<const char*>(data), size); }
    template <class T>
    void Json(JsonWriter& writer, const T& value);

private:
    struct Piece {
        const void* record = nullptr;
        std::size_t imageAt = 0, imageSize = 0, jsonAt = 0, jsonSize = 0;
        /// Where the text that this write takes lies in the last one.
        std::size_t keptAt = 0, keptSize = 0;
        bool kept = false, written = false;
    };
    template <class Record>
    void ImageOfShared(const Record& record);
    template <class Record>
    void JsonOfShared(JsonWriter& writer, const Record& record);
    /// The last write's piece of the record, if it had one. Mostly the records come in the order in which they came
    /// then, so it looks next to the last one found before it asks an index.
    const Piece* LastPieceOf(const void* record);
    /// Leaves `room` space for a little more than `size`, which the last write took, unless it has that and not much
    /// more. The text's room is resident to its end, and growth by doubling alone would leave a large save's two texts
    /// and two images with up to as much again of it empty.
    template <class Room>
    static void FitRoom(Room& room, std::size_t size);

    std::string json_, lastJson_, image_, lastImage_;
    /// In the order of the walk, which the image and the text take alike.
    std::vector<Piece> pieces_, lastPieces_;
    /// Of the last pieces, by their record: made only when a record is not where the order puts it.
    std::unordered_map<const void*, std::size_t> lastIndex_;
    bool hasLastIndex_ = false;
    std::size_t nextLast_ = 0, nextJson_ = 0;
    std::size_t kept_ = 0;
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

/// A value that holds no record.
template <class T>
concept Plain = std::is_same_v<T, RawJson> || std::is_arithmetic_v<T> || std::is_enum_v<T> ||
    std::is_convertible_v<const T&, std::string_view>;

template <class T>
concept List = !Map<T> && !std::is_convertible_v<const T&, std::string_view> && requires(const T& list) {
    typename T::value_type;
    list.begin();
    list.end();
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
    } else if constexpr (kIs<T, std::vector> || kIs<T, std::deque>) {
        json_detail::ReadList(reader, value);
    } else if constexpr (json_detail::Map<T>) {
        value.clear();
        for (const std::string_view key : reader.Keys()) ReadJson(*reader.Member(key), value[std::string(key)]);
    } else if constexpr (json_detail::List<T>) {
        // An array keeps its length, whatever the text holds.
        std::vector<typename T::value_type> elements;
        json_detail::ReadList(reader, elements);
        elements.resize(value.size());
        std::move(elements.begin(), elements.end(), value.begin());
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
    } else if constexpr (json_detail::List<T>) {
        writer.Open('[');
        for (const auto& element : value) WriteJson(writer, element);
        writer.Close(']');
    } else {
        writer.Open('{');
        JsonFields fields(writer);
        if constexpr (json_detail::Map<T>) {
            for (const auto& [key, element] : value) fields.Computed(key, element);
        } else if constexpr (requires(T & record, JsonFieldWrite & walk) { record.Fields(walk); }) {
            JsonFieldWrite walk{{}, writer};
            // The list takes its fields by reference for the sake of reading; writing changes none of them.
            const_cast<T&>(value).Fields(walk);
        } else {
            const_cast<T&>(value).Fields(fields);
        }
        writer.Close('}');
    }
}

template <class T>
bool SameJson(const T& value, const T& other) {
    using json_detail::kIs;
    if constexpr (std::is_same_v<T, RawJson>) {
        return value.text == other.text;
    } else if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
        return bool(value) == bool(other) && (!value || SameJson(*value, *other));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return std::memcmp(&value, &other, sizeof value) == 0;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return json_detail::SameText(value, other);
    } else if constexpr (json_detail::Map<T>) {
        return value.size() == other.size() &&
               std::equal(value.begin(), value.end(), other.begin(), [](const auto& one, const auto& two) {
                   return one.first == two.first && SameJson(one.second, two.second);
               });
    } else if constexpr (json_detail::List<T>) {
        return value.size() == other.size() &&
               std::equal(value.begin(), value.end(), other.begin(),
                          [](const auto& one, const auto& two) { return SameJson(one, two); });
    } else {
        JsonFields::Pair pair{reinterpret_cast<std::uintptr_t>(&value), reinterpret_cast<std::uintptr_t>(&other),
                              sizeof(T)};
        JsonFields fields(pair);
        // The list takes its fields by reference for the sake of reading; comparing changes none of them.
        const_cast<T&>(value).Fields(fields);
        return pair.same;
    }
}

namespace json_detail {

template <class T>
void AppendBytes(std::string& image, const T& value) {
    image.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
[[gnu::always_inline]] inline bool MatchBytes(JsonImageCursor& cursor, const T& value) {
    if (cursor.rest.size() < sizeof value || std::memcmp(cursor.rest.data(), &value, sizeof value) != 0) return false;
    cursor.rest.remove_prefix(sizeof value);
    return true;
}

/// Records held through pointers lie apart on the heap, and so do the texts and lists that they hold: a walk over a
/// long list of them would wait on memory for each. While it walks one record, it asks for the one four places on, and
/// for what the one two places on holds, which has come by then.
template <class Iterator>
[[gnu::always_inline]] inline void PrefetchAhead(Iterator element, Iterator end) {
    using Element = typename std::iterator_traits<Iterator>::value_type;
    if constexpr (kIs<Element, std::shared_ptr> && std::random_access_iterator<Iterator>) {
        using Record = std::remove_const_t<typename Element::element_type>;
        const auto left = end - element;
        if (left > 4) {
            if (const auto* record = element[4].get()) {
                const char* bytes = reinterpret_cast<const char*>(record);
                for (std::size_t line = 0; line < sizeof *record; line += 64) __builtin_prefetch(bytes + line);
            }
        }
        if constexpr (requires(Record & record, JsonImagePrefetch & walk) { record.Fields(walk); }) {
            if (left <= 2) return;
            if (auto* record = element[2].get()) {
                JsonImagePrefetch walk;
                // Asking for memory changes no field.
                const_cast<Record*>(record)->Fields(walk);
            }
        }
    }
}

[[gnu::always_inline]] inline bool MatchRun(JsonImageCursor& cursor, const void* data, std::size_t size) {
    if (cursor.rest.size() < size || std::memcmp(cursor.rest.data(), data, size) != 0) return false;
    cursor.rest.remove_prefix(size);
    return true;
}

}  // namespace json_detail

inline void JsonFields::Bytes(const void* data, std::size_t size) {
    if (image_) image_->append(static_cast<const char*>(data), size);
    if (cursor_ && cursor_->same) cursor_->same = json_detail::MatchRun(*cursor_, data, size);
}

inline void JsonImageMatch::Bytes(const void* data, std::size_t size) {
    cursor.same = cursor.same && json_detail::MatchRun(cursor, data, size);
}

inline void JsonImageRewrite::Bytes(const void* data, std::size_t size) {
    rewrite.ImageBytes(data, size);
}

template <class T>
void AppendImage(std::string& image, const T& value) {
    using json_detail::kIs;
    if constexpr (std::is_same_v<T, RawJson>) {
        AppendImage(image, value.text);
    } else if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
        image += char(bool(value));
        if (value) AppendImage(image, *value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        json_detail::AppendBytes(image, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        const std::string_view text = value;
        json_detail::AppendBytes(image, text.size());
        image += text;
    } else if constexpr (json_detail::Map<T> || json_detail::List<T>) {
        json_detail::AppendBytes(image, std::size_t(value.size()));
        for (const auto& element : value) {
            if constexpr (json_detail::Map<T>) {
                AppendImage(image, element.first);
                AppendImage(image, element.second);
            } else {
                AppendImage(image, element);
            }
        }
    } else if constexpr (requires(T & record, JsonImageAppend & walk) { record.Fields(walk); }) {
        JsonImageAppend walk{{}, image};
        // The list takes its fields by reference for the sake of reading; an image changes none of them.
        const_cast<T&>(value).Fields(walk);
    } else {
        JsonFields fields(image);
        const_cast<T&>(value).Fields(fields);
    }
}

template <class T>
void MatchImage(JsonImageCursor& cursor, const T& value) {
    using json_detail::kIs;
    if (!cursor.same) return;
    if constexpr (std::is_same_v<T, RawJson>) {
        MatchImage(cursor, value.text);
    } else if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
        cursor.same = json_detail::MatchBytes(cursor, char(bool(value)));
        if (value) MatchImage(cursor, *value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        cursor.same = json_detail::MatchBytes(cursor, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        const std::string_view text = value;
        cursor.same = json_detail::MatchBytes(cursor, text.size()) && text.size() <= cursor.rest.size() &&
                      json_detail::SameText(cursor.rest.substr(0, text.size()), text);
        if (cursor.same) cursor.rest.remove_prefix(text.size());
    } else if constexpr (json_detail::Map<T> || json_detail::List<T>) {
        cursor.same = json_detail::MatchBytes(cursor, std::size_t(value.size()));
        for (auto element = value.begin(); cursor.same && element != value.end(); ++element) {
            json_detail::PrefetchAhead(element, value.end());
            if constexpr (json_detail::Map<T>) {
                MatchImage(cursor, element->first);
                MatchImage(cursor, element->second);
            } else {
                MatchImage(cursor, *element);
            }
        }
    } else if constexpr (requires(T & record, JsonImageMatch & walk) { record.Fields(walk); }) {
        JsonImageMatch walk{{}, cursor};
        // The list takes its fields by reference for the sake of reading; matching changes none of them.
        const_cast<T&>(value).Fields(walk);
    } else {
        JsonFields fields(cursor);
        const_cast<T&>(value).Fields(fields);
    }
}

template <class T>
[[gnu::always_inline]] inline void JsonImageMatch::operator()(std::string_view, T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        cursor.same = cursor.same && json_detail::MatchBytes(cursor, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // In line, since most fields of a record are texts and numbers.
        if (!cursor.same) return;
        std::size_t size = 0;
        cursor.same = cursor.rest.size() >= sizeof size;
        if (!cursor.same) return;
        std::memcpy(&size, cursor.rest.data(), sizeof size);
        cursor.same = size == value.size() && size <= cursor.rest.size() - sizeof size &&
                      json_detail::SameText(cursor.rest.substr(sizeof size, size), value);
        if (cursor.same) cursor.rest.remove_prefix(sizeof size + size);
    } else if constexpr (json_detail::List<T>) {
        // Most lists of an item are empty.
        if (value.empty()) {
            cursor.same = cursor.same && json_detail::MatchBytes(cursor, std::size_t(0));
        } else {
            MatchImage(cursor, value);
        }
    } else {
        MatchImage(cursor, value);
    }
}

template <class T>
[[gnu::always_inline]] inline void JsonImageAppend::operator()(std::string_view, T& value) {
    AppendImage(image, value);
}

template <class T>
void JsonFieldWrite::Computed(std::string_view key, const T& value) {
    writer.Key(key);
    WriteJson(writer, value);
}

namespace json_detail {

template <class T, class Walk>
concept WalksAs = requires(T& record, Walk& walk) {
    record.Fields(walk);
};

/// A list of records held through pointers, whose images a rewrite takes one by one.
template <class T>
concept SharedRecords = List<T> && kIs<typename T::value_type, std::shared_ptr> &&
    WalksAs<std::remove_const_t<typename T::value_type::element_type>, JsonImageRewrite>;

}  // namespace json_detail

template <class T>
void JsonImageRewrite::operator()(std::string_view, T& value) {
    rewrite.Image(value);
}

template <class T>
void JsonFieldRewrite::operator()(std::string_view key, T& value) {
    writer.Key(key);
    rewrite.Json(writer, value);
}

template <class T>
void JsonFieldRewrite::Computed(std::string_view key, const T& value) {
    writer.Key(key);
    WriteJson(writer, value);
}

template <class T>
void JsonRewrite::Write(const T& value) {
    std::swap(json_, lastJson_);
    std::swap(image_, lastImage_);
    std::swap(pieces_, lastPieces_);
    image_.clear();
    pieces_.clear();
    FitRoom(json_, lastJson_.size());
    FitRoom(image_, lastImage_.size());
    FitRoom(pieces_, lastPieces_.size());
    lastIndex_.clear();
    hasLastIndex_ = false;
    nextLast_ = nextJson_ = 0;
    kept_ = 0;
    // The image first, which decides what is kept; then the text, which takes what was.
    Image(value);
    JsonWriter writer(std::move(json_));
    Json(writer, value);
    json_ = writer.Take();
}

template <class Room>
void JsonRewrite::FitRoom(Room& room, std::size_t size) {
    const std::size_t margin = size / 8 + 256;
    if (room.capacity() >= size + margin / 2 && room.capacity() <= size + 2 * margin) return;
    Room fitted;
    fitted.reserve(size + margin);
    room.swap(fitted);
}

// Each step as `AppendImage` takes it, but for the lists of shared records.
template <class T>
void JsonRewrite::Image(const T& value) {
    using json_detail::kIs;
    if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
        image_ += char(bool(value));
        if (value) Image(*value);
    } else if constexpr (json_detail::SharedRecords<T>) {
        json_detail::AppendBytes(image_, std::size_t(value.size()));
        for (auto element = value.begin(); element != value.end(); ++element) {
            json_detail::PrefetchAhead(element, value.end());
            image_ += char(bool(*element));
            if (*element) ImageOfShared(**element);
        }
    } else if constexpr (json_detail::WalksAs<T, JsonImageRewrite>) {
        JsonImageRewrite walk{{}, *this};
        const_cast<T&>(value).Fields(walk);
    } else {
        AppendImage(image_, value);
    }
}

// Each step as `WriteJson` takes it, but for the lists of shared records.
template <class T>
void JsonRewrite::Json(JsonWriter& writer, const T& value) {
    using json_detail::kIs;
    if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
        value ? Json(writer, *value) : writer.Raw("null");
    } else if constexpr (json_detail::SharedRecords<T>) {
        writer.Open('[');
        for (const auto& element : value) element ? JsonOfShared(writer, *element) : writer.Raw("null");
        writer.Close(']');
    } else if constexpr (json_detail::WalksAs<T, JsonFieldRewrite>) {
        writer.Open('{');
        JsonFieldRewrite walk{{}, *this, writer};
        const_cast<T&>(value).Fields(walk);
        writer.Close('}');
    } else {
        WriteJson(writer, value);
    }
}

inline const JsonRewrite::Piece* JsonRewrite::LastPieceOf(const void* record) {
    if (nextLast_ < lastPieces_.size() && lastPieces_[nextLast_].record == record) return &lastPieces_[nextLast_++];
    if (!hasLastIndex_) {
        hasLastIndex_ = true;
        lastIndex_.reserve(lastPieces_.size());
        for (std::size_t i = 0; i < lastPieces_.size(); ++i) lastIndex_.emplace(lastPieces_[i].record, i);
    }
    const auto found = lastIndex_.find(record);
    if (found == lastIndex_.end()) return nullptr;
    nextLast_ = found->second + 1;
    return &lastPieces_[found->second];
}

template <class Record>
void JsonRewrite::ImageOfShared(const Record& record) {
    Piece piece{.record = &record, .imageAt = image_.size()};
    const Piece* last = LastPieceOf(&record);
    if (last && last->written &&
        MatchesImage(record, std::string_view(lastImage_).substr(last->imageAt, last->imageSize))) {
        image_.append(lastImage_, last->imageAt, last->imageSize);
        piece.kept = true;
        piece.keptAt = last->jsonAt;
        piece.keptSize = last->jsonSize;
    } else {
        AppendImage(image_, record);
    }
    piece.imageSize = image_.size() - piece.imageAt;
    pieces_.push_back(piece);
}

template <class Record>
void JsonRewrite::JsonOfShared(JsonWriter& writer, const Record& record) {
    // The text walks the records in the order of the image. Were it ever to stray, it writes afresh and keeps nothing.
    if (nextJson_ >= pieces_.size() || pieces_[nextJson_].record != &record) {
        WriteJson(writer, record);
        return;
    }
    Piece& piece = pieces_[nextJson_++];
    const std::size_t at = writer.BeginValue();
    if (piece.kept) {
        writer.Raw(std::string_view(lastJson_).substr(piece.keptAt, piece.keptSize));
        ++kept_;
    } else {
        WriteJson(writer, record);
    }
    piece.jsonAt = at;
    piece.jsonSize = writer.Size() - at;
    piece.written = true;
}

template <class T>
bool MatchesImage(const T& value, std::string_view image) {
    JsonImageCursor cursor{image};
    MatchImage(cursor, value);
    return cursor.same && cursor.rest.empty();
}

template <class T>
void Deepen(T& value) {
    using json_detail::kIs;
    if constexpr (kIs<T, std::shared_ptr>) {
        if (!value) return;
        value = std::make_shared<std::remove_const_t<typename T::element_type>>(*value);
        Deepen(*value);
    } else if constexpr (kIs<T, std::optional>) {
        if (value) Deepen(*value);
    } else if constexpr (json_detail::Plain<T>) {
    } else if constexpr (json_detail::Map<T>) {
        for (auto& [key, element] : value) Deepen(element);
    } else if constexpr (json_detail::List<T>) {
        if constexpr (!json_detail::Plain<typename T::value_type>) {
            for (auto& element : value) Deepen(element);
        }
    } else {
        JsonFields fields(JsonFields::Deepening{});
        value.Fields(fields);
    }
}

}  // namespace dwellmix
