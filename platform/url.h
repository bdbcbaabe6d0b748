// Web addresses: escaping their parts, and opening them outside the game.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace dwellmix {

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

/// `base` with `path` added to the end of its own path, before whatever query it has, as in a database address of the
/// form "http://host:port/?ns=NAME".
std::string AddressAt(std::string_view base, std::string_view path);
/// Adds one parameter, escaped, to the address's query, or begins one.
std::string WithQuery(std::string_view address, std::string_view name, std::string_view value);

/// Base64 in its URL-safe alphabet and without padding, as web tokens spell their parts.
std::string EncodeBase64Url(std::string_view bytes);
/// Nothing for a text with a letter outside that alphabet, or one that padding ends. Takes the plain alphabet too.
std::optional<std::string> DecodeBase64Url(std::string_view text);
/// The address with its spaces, control and non-ASCII bytes escaped; nothing when its scheme may not be opened.
std::optional<std::string> SafeToOpen(std::string_view url);

/// Whether a program of the system took an address. The desktop answers at once when it has none for it; a program
/// that takes it may answer only when it ends, if ever.
using UrlAnswer = std::shared_future<bool>;

inline UrlAnswer AnsweredUrl(bool taken) {
    std::promise<bool> answer;
    answer.set_value(taken);
    return answer.get_future().share();
}

/// The browser, mail program and store of the system.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    virtual UrlAnswer Open(const std::string& url) = 0;
};

namespace platform {
/// Opens an http, https, mailto or market address. Any other is refused with a log line.
UrlAnswer OpenUrl(std::string_view url);
}  // namespace platform

}  // namespace dwellmix
