#include "platform/url.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace dwellmix {
namespace {

std::string EscapeUnless(std::string_view text, bool (*keep)(unsigned char)) {
    std::string escaped;
    for (const unsigned char byte : text) {
        if (keep(byte)) {
            escaped += char(byte);
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

bool IsVisibleAscii(unsigned char byte) {
    return byte > ' ' && byte <= '~';
}

bool IsUnreserved(unsigned char byte) {
    return IsVisibleAscii(byte) && (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~');
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    return EscapeUnless(text, IsUnreserved);
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned byte = 0;
        const char* digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += char(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::optional<std::string> SafeToOpen(std::string_view url) {
    static constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "market://"};
    if (std::ranges::none_of(kSchemes, [&](auto scheme) { return url.starts_with(scheme); })) return std::nullopt;
    return EscapeUnless(url, IsVisibleAscii);
}

}  // namespace dwellmix
