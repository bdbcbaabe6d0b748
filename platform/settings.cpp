/*
 * Holds settings as raw JSON values by key and converts one only when it is read. Overlay lays a
 * further set of keys over those held, and the typed getters go through Get, which reads the raw
 * value from Text.
 */
#include "platform/settings.h"

#include "platform/log.h"

namespace dwellmix {
namespace {

std::string_view KindOf(const RawJson& value) {
    // The first character settles the kind of a JSON value, so the text must not be empty or begin
    // with a space.
    switch (value.text.front()) {
        case '"': return "a text";
        case '[': return "a list";
        case '{': return "an object";
        case 'n': return "null";
        case 't':
        case 'f': return "true or false";
        default: return "a number";
    }
}

}  // namespace

Outcome SettingsTable::Overlay(std::string_view json, std::vector<std::string>* newKeys) {
    auto added = FromJson<decltype(values_)>(json);
    if (!added) return Failure{added.Error()};
    std::vector<std::string> unheld;
    for (const auto& [key, value] : *added) {
        const auto held = values_.find(key);
        if (held == values_.end()) {
            unheld.push_back(key);
        } else if (KindOf(held->second) != KindOf(value)) {
            // Nothing has been written yet, so a refusal leaves both the table and newKeys as they
            // were.
            return Failure{fmt::format("\"{}\" must be {}", key, KindOf(held->second))};
        }
    }
    if (newKeys) *newKeys = std::move(unheld);
    // merge moves over only the keys that the overlay lacks. With a=1, b=2 held and b=3, c=4
    // added, the result is a=1, b=3, c=4.
    added->merge(values_);
    values_ = std::move(*added);
    return {};
}

std::string SettingsTable::String(std::string_view key) const {
    return Get<std::string>(key);
}

int SettingsTable::Int(std::string_view key) const {
    return Get<int>(key);
}

double SettingsTable::Number(std::string_view key) const {
    return Get<double>(key);
}

bool SettingsTable::Bool(std::string_view key) const {
    return Get<bool>(key);
}

std::string SettingsTable::Server(std::string_view key) const {
    std::string address = String(key);
    while (address.ends_with('/')) address.pop_back();
    return address.empty() ? standInAddress_ : address;
}

std::string_view SettingsTable::Text(std::string_view key) const {
    const auto found = values_.find(key);
    // A missing key reads as JSON null, so Get needs no separate path for it.
    if (found == values_.end()) return "null";
    return found->second.text;
}

void SettingsTable::ReportUnfit(std::string_view key, std::string_view error) {
    LogError("The setting \"{}\" is missing or unfit: {}", key, error);
}

}  // namespace dwellmix
