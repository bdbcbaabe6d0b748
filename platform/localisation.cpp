/*
 * Finds the game's texts by key in the chosen language, with English beneath it, and fills
 * numbered placeholders. The table loads English once and any other language when it is chosen,
 * replacing the one before. `Translate` and `TranslateOr` ask the platform's table and differ in
 * what they do about a missing key.
 */
#include "platform/localisation.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace dwellmix {
namespace {

constexpr std::string_view kLanguagePreference = "language";

const LanguageInfo& kEnglish = AllLanguages()[0];

const LanguageInfo* LanguageNamed(std::string_view name) {
    const auto languages = AllLanguages();
    const auto found = std::ranges::find(languages, name, &LanguageInfo::name);
    return found == languages.end() ? nullptr : &*found;
}

const LanguageInfo& LanguageOfLocale(std::string_view locale) {
    // Cuts a tag at its first separator, so "pt_BR.UTF-8" finds "pt" and "zh-TW" finds "zh-CN". A
    // locale such as "C" matches none and gets English.
    const auto codeOf = [](std::string_view tag) { return tag.substr(0, tag.find_first_of("-_.@")); };
    for (const LanguageInfo& language : AllLanguages()) {
        if (codeOf(language.tag) == codeOf(locale)) return language;
    }
    return kEnglish;
}

}  // namespace

LocalisationTable::LocalisationTable(const FileStore& files, Preferences& preferences, std::string_view locale)
    : files_(files), preferences_(preferences), english_(Load(kEnglish)) {
    const LanguageInfo* chosen = LanguageNamed(preferences_.GetString(kLanguagePreference));
    // A language taken from the locale is not saved, so the next start goes by the locale again.
    Use(chosen ? *chosen : LanguageOfLocale(locale));
}

void LocalisationTable::SetLanguage(std::string_view name) {
    const LanguageInfo* language = LanguageNamed(name);
    if (!language) return LogError("There is no language \"{}\"", name);
    // Saved even if the language is already in use, which makes one guessed from the locale a
    // lasting choice.
    preferences_.SetString(kLanguagePreference, name);
    if (language == language_) return;
    Use(*language);
    // Called last, so that a listener finds the new texts in place.
    if (onChanged) onChanged();
}

// The pointer leads into the table, and one to a translated text must not be kept across a change
// of language.
const std::string* LocalisationTable::Find(std::string_view key) const {
    for (const Texts* texts : {&translated_, &english_}) {
        if (const auto found = texts->find(key); found != texts->end()) return &found->second;
    }
    return nullptr;
}

LocalisationTable::Texts LocalisationTable::Load(const LanguageInfo& language) const {
    const auto file = files_.ReadPackaged(fmt::format("texts/{}.json", language.name));
    auto texts = file ? FromJson<Texts>(*file) : Failure{file.Error()};
    if (!texts) LogWarning("The {} texts were not loaded: {}", language.name, texts.Error());
    // A failed load leaves an empty table, so lookups fall through to English.
    return std::move(texts).ValueOr({});
}

void LocalisationTable::Use(const LanguageInfo& language) {
    language_ = &language;
    // For English this stays empty, as `Find` reaches `english_` anyway.
    translated_ = language_ == &kEnglish ? Texts{} : Load(language);
}

std::string Translate(std::string_view key) {
    if (const std::string* text = platform::Localisation().Find(key)) return *text;
    LogError("Missing text \"{}\"", key);
    return std::string(key);
}

std::string TranslateOr(std::string_view key, std::string_view fallback) {
    const std::string* text = platform::Localisation().Find(key);
    return text ? *text : std::string(fallback);
}

std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isBraced = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}';
        // With two arguments "{1}" gives the second, while "{7}" stays as written. A character
        // below '0' wraps to a huge index and stays too. What is filled in is not searched for
        // placeholders.
        if (const std::size_t index = isBraced ? text[i + 1] - '0' : arguments.size(); index < arguments.size()) {
            filled += arguments[index];
            i += 2;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace dwellmix
