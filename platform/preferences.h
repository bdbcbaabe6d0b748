// Small values that outlast a run, kept as one flat JSON object.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace dwellmix {

/// A key that is absent, or holds another kind of value, reads as the fallback.
class Preferences {
public:
    /// A damaged file is set aside, and the preferences start empty.
    explicit Preferences(std::string path);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Writes what has changed, and logs a failure. The game also does this at the end of every frame.
    void Save();

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, std::string json);

    std::string path_;
    std::map<std::string, RawJson, std::less<>> values_;
    bool changed_ = false;
    bool failing_ = false;
};

namespace platform {
Preferences& Prefs();
}

}  // namespace dwellmix
