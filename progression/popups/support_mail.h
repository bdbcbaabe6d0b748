// The mail to the game's support, made ready in the player's own mail program.
#pragma once

#include <string_view>

namespace dwellmix {

/// The subject names the user, the device, its model and the version, with `separator` between them. The separator
/// tells support where in the game the mail was begun. When no program takes the mail, the home screen tells the
/// player where to write by hand.
void OpenSupportMail(std::string_view separator);

}  // namespace dwellmix
