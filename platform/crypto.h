// What secrets are made of and checked with. Works on any thread.
#pragma once

#include <string>
#include <string_view>

namespace dwellmix {

std::string SecureRandomBytes(std::size_t count);
/// 32 lower-case hexadecimal digits that nobody can guess.
std::string SecureRandomToken();
/// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace dwellmix
