// Every player-facing text, by key, in the current language: data/texts/<language name>.json.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/languages.h"

namespace dwellmix {

class FileStore;
class Preferences;

class LocalisationTable {
public:
    /// Starts in the language last chosen, else in that of the system's `locale`, else in English.
    LocalisationTable(const FileStore& files, Preferences& preferences, std::string_view locale);

    const LanguageInfo& CurrentLanguage() const { return *language_; }
    /// Remembered for later runs. An unknown name is logged and changes nothing.
    void SetLanguage(std::string_view name);
    /// The text in the current language, else in English, else null.
    const std::string* Find(std::string_view key) const;

    /// Called after each change of language. The game sets it, to have the open labels refreshed.
    std::function<void()> onChanged;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;
    Texts Load(const LanguageInfo& language) const;
    void Use(const LanguageInfo& language);

    const FileStore& files_;
    Preferences& preferences_;
    const LanguageInfo* language_ = nullptr;
    Texts english_;
    Texts translated_;
};

namespace platform {
LocalisationTable& Localisation();
}

/// A missing key is logged as an error, and stands for its own text.
std::string Translate(std::string_view key);
std::string TranslateOr(std::string_view key, std::string_view fallback);

/// Puts the arguments in the places of "{0}", "{1}" and so on. Any other brace stays as it is.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments);

template <class First, class... Rest>
std::string Translate(std::string_view key, const First& first, const Rest&... rest) {
    const std::string arguments[] = {fmt::format("{}", first), fmt::format("{}", rest)...};
    return FillPlaceholders(Translate(key), arguments);
}

}  // namespace dwellmix
