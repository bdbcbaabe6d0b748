/*
 * Loads the whole file into a map at the start and writes the whole map back in `Save`. Values are
 * held as JSON text and parsed at each read, into the type that the caller asks for. Setters and
 * `DeleteKey` mark the map as changed, without which `Save` does nothing.
 */
#include "platform/preferences.h"

#include "platform/files.h"
#include "platform/log.h"

namespace dwellmix {

Preferences::Preferences(std::string path) : path_(std::move(path)) {
    // A missing file is no error: the map just starts empty.
    if (!FileExists(path_)) return;
    const auto text = ReadFile(path_);
    // A file that cannot be read is handled like one that does not parse.
    auto stored = text ? FromJson<decltype(values_)>(*text) : Failure{text.Error()};
    if (stored) {
        values_ = std::move(*stored);
    } else if (const auto aside = SetAside(path_)) {
        LogWarning("The preferences are damaged ({}) and were set aside as {}", stored.Error(), *aside);
    } else {
        LogError("The preferences are damaged and will not be saved: {}", aside.Error());
        // The damaged file is still in place, and an empty path keeps `Save` from overwriting it.
        path_.clear();
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    return FromJson<T>(found->second.text).ValueOr(std::move(fallback));
}

void Preferences::Set(std::string_view key, std::string json) {
    std::string& held = values_[std::string(key)].text;
    // Setting an equal value causes no write, yet an earlier unsaved change stays marked.
    changed_ = changed_ || held != json;
    held = std::move(json);
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, ToJson(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, ToJson(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, ToJson(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void Preferences::Save() {
    if (!changed_ || path_.empty()) return;
    const auto written = WriteFile(path_, ToJson(values_));
    if (!written && !failing_) LogError("The preferences were not saved: {}", written.Error());
    // After a failure both flags are true, so the next call tries again but does not log again; a
    // success clears both.
    failing_ = changed_ = !written;
}

}  // namespace dwellmix
