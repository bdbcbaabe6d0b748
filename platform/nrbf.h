// The envelope of the save and the ad files: one MS-NRBF message whose root is a string.
#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace dwellmix {

std::string WriteNrbfString(std::string_view text);
/// What comes before a text of that many bytes, and what after it, for a writer that writes the text itself.
std::string NrbfStringOpening(std::size_t textBytes);
inline constexpr std::string_view kNrbfStringClosing = "\x0B";
/// The same in place of what `bytes` held, in the room that it has; gives where the text begins in it.
std::size_t WriteNrbfStringInto(std::string& bytes, std::string_view text);
/// Accepts no other kind of message. Bytes after the end record are ignored.
Result<std::string> ReadNrbfString(std::string_view bytes);
/// The same, as the text lies in `bytes`.
Result<std::string_view> FindNrbfString(std::string_view bytes);

}  // namespace dwellmix
