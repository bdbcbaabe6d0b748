// The pair of texts that every configured list of conditions, rewards, costs and weights is made of.
#pragma once

#include <string>
#include <vector>

namespace dwellmix {

class JsonFields;

/// A text that is no number reads as 0.
struct KeyValue {
    std::string Key;
    std::string Value;

    int GetKeyToInt() const;
    int GetValueToInt() const;
    float GetKeyToFloat() const;
    float GetValueToFloat() const;
    bool operator==(const KeyValue&) const = default;
    template <class Field>
    void Fields(Field& field);
};

using KeyValues = std::vector<KeyValue>;

/// A row of "Info_Max_Level": `Key` is a chain, and `Value` its item ids from the lowest level up, joined by commas.
struct KeyValueMaxLevel : KeyValue {
    /// The items that produce the chain, joined by commas.
    std::string Source;

    void Fields(JsonFields& field);
};

}  // namespace dwellmix
