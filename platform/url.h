// Web addresses: escaping their parts, and opening them outside the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dwellmix {

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);
/// The address with its spaces, control and non-ASCII bytes escaped; nothing when its scheme may not be opened.
std::optional<std::string> SafeToOpen(std::string_view url);

/// The browser, mail program and store of the system.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    virtual bool Open(const std::string& url) = 0;
};

namespace platform {
/// Opens an http, https, mailto or market address. Any other is refused with a log line.
bool OpenUrl(std::string_view url);
}  // namespace platform

}  // namespace dwellmix
