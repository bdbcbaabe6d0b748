// The languages that the game speaks. The build reads it too, to know which texts each font must hold.
#pragma once

#include <span>
#include <string_view>

namespace dwellmix {

struct LanguageInfo {
    /// As the game and its files call it.
    std::string_view name;
    /// BCP 47.
    std::string_view tag;
    /// As its speakers call it.
    std::string_view ownName;
};

/// The 13 languages, English first, in the order that the language chooser counts on.
inline std::span<const LanguageInfo> AllLanguages() {
    static constexpr LanguageInfo kLanguages[] = {
        {"English", "en", "English"},       {"French", "fr", "Français"},
        {"Japanese", "ja", "日本語"},       {"Italian", "it", "Italiano"},
        {"Korean", "ko", "한국어"},         {"Portuguese", "pt", "Português"},
        {"Russian", "ru", "Русский"},       {"Spanish", "es", "Español"},
        {"Deutsche", "de", "Deutsch"},      {"Indonesian", "id", "Bahasa Indonesia"},
        {"Vietnamese", "vi", "Tiếng Việt"}, {"Hindi", "hi", "हिन्दी"},
        {"Chinese", "zh-CN", "简体中文"},
    };
    return kLanguages;
}

}  // namespace dwellmix
