// Han characters take other forms in each of the languages that use them, so each form has a face of its own. The
// build cuts each of the system's faces down to the characters of the game's texts and packages the cut, which the
// game then maps in place of the whole face, a file of many megabytes; the whole face stays behind it for any other
// character, such as those of a player's own words.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dwellmix::han {

inline constexpr std::array<std::string_view, 3> kVariants = {"JP", "KR", "SC"};

/// The BCP 47 tag of the language that is written in each form, as Pango gives it.
constexpr std::string_view HomeLanguageOf(std::string_view variant) {
    return variant == "JP" ? "ja" : variant == "KR" ? "ko" : "zh-cn";
}

/// The form of a language, by its BCP 47 tag.
constexpr std::string_view VariantOf(std::string_view tag) {
    return tag.starts_with("ja") ? "JP" : tag.starts_with("ko") ? "KR" : "SC";
}

/// The installed family of a form, whose bold face is cut.
inline std::string SystemFamily(std::string_view variant) {
    return "Noto Sans CJK " + std::string(variant);
}

/// The cut, in the packaged folder.
inline std::string PackagedFile(std::string_view variant) {
    return "fonts/han-" + std::string(variant) + ".otf";
}

/// The family that the game gives the cut, so that it never stands in for an installed face by chance.
inline std::string PackagedFamily(std::string_view variant) {
    return "Dwellmix Han " + std::string(variant);
}

}  // namespace dwellmix::han
