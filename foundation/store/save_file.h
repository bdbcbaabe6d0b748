// The save on disk: the record's JSON, scrambled, in one MS-NRBF string message.
#pragma once

#include <string>
#include <string_view>

#include "foundation/records/game_data.h"
#include "platform/result.h"

namespace dwellmix {

inline constexpr std::string_view kSaveFileName = "data.dat";

/// Combines each UTF-16 unit of a UTF-8 text with the next letter of an ASCII key. Doing it again undoes it.
std::string XOROperator(std::string input, std::string_view key);

std::string EncodeSave(const GameData& save, std::string_view key);
/// The same, of the record's JSON as it stands.
std::string EncodeSaveJson(std::string_view json, std::string_view key);
/// Writes the file that `EncodeSaveJson` gives, whole or not at all, through a small buffer.
Outcome WriteSaveJsonFile(const std::string& path, std::string_view json, std::string_view key);
/// Unscrambles the text where it lies in `bytes`.
Result<GameData> DecodeSave(std::string bytes, std::string_view key);

}  // namespace dwellmix
