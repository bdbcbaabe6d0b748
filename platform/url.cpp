/*
 * Escapes and unescapes URL text, joins addresses, and converts bytes to and from URL-safe Base64.
 * Everything works byte by byte and keeps no state. `EscapeUrl` and `SafeToOpen` share one loop
 * and differ in which bytes they leave alone.
 */
#include "platform/url.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace dwellmix {
namespace {

constexpr std::string_view kBase64Url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string EscapeUnless(std::string_view text, bool (*keep)(unsigned char)) {
    std::string escaped;
    // Unsigned, so that bytes from 0x80 up are not negative: "é" in UTF-8 becomes "%C3%A9".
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
    // The ASCII test comes first, so that `isalnum` cannot let through other letters of the
    // current locale.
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
        // Both digits must be there and be hexadecimal; otherwise the '%' stays as it is, as in
        // "5%" or "%4g". A '+' is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += char(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// Puts the path before the query: "h/a/?k=1" and "/b" give "h/a/b?k=1". The path must bring its
// own slash.
std::string AddressAt(std::string_view base, std::string_view path) {
    const std::size_t queryStart = std::min(base.find('?'), base.size());
    std::string_view head = base.substr(0, queryStart);
    while (head.ends_with('/')) head.remove_suffix(1);
    return fmt::format("{}{}{}", head, path, base.substr(queryStart));
}

std::string WithQuery(std::string_view address, std::string_view name, std::string_view value) {
    const bool hasQuery = address.find('?') != address.npos;
    // "a" gets '?', "a?x=1" gets '&', and "a?" needs nothing. Only the value is escaped, so the
    // name must already be fit for a URL.
    const char* joint = !hasQuery ? "?" : address.ends_with('?') || address.ends_with('&') ? "" : "&";
    return fmt::format("{}{}{}={}", address, joint, name, EscapeUrl(value));
}

std::string EncodeBase64Url(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = (bits << 8) | byte;
        // Only the lowest `count` bits are still wanted; older ones may shift out of the top.
        for (count += 8; count >= 6; count -= 6) text += kBase64Url[(bits >> (count - 6)) & 63];
    }
    // Fills the last 2 or 4 bits up with zeros, without '=' after them: "M" gives "TQ".
    if (count > 0) text += kBase64Url[(bits << (6 - count)) & 63];
    return text;
}

std::optional<std::string> DecodeBase64Url(std::string_view text) {
    while (text.ends_with('=')) text.remove_suffix(1);
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char letter : text) {
        // Takes the standard Base64 alphabet as well. Any other character, even a space, refuses
        // the whole text.
        const char plain = letter == '+' ? '-' : letter == '/' ? '_' : letter;
        const std::size_t value = kBase64Url.find(plain);
        if (value == kBase64Url.npos) return std::nullopt;
        bits = (bits << 6) | unsigned(value);
        // "TQ" brings 12 bits: the upper 8 are "M", and the 4 left over are dropped.
        if ((count += 6) >= 8) bytes += char((bits >> (count -= 8)) & 0xFF);
    }
    return bytes;
}

std::optional<std::string> SafeToOpen(std::string_view url) {
    static constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "market://"};
    if (std::ranges::none_of(kSchemes, [&](auto scheme) { return url.starts_with(scheme); })) return std::nullopt;
    // '%' counts as visible, so escapes already in the address are not escaped twice.
    return EscapeUnless(url, IsVisibleAscii);
}

}  // namespace dwellmix
