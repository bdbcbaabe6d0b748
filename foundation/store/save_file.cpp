#include "foundation/store/save_file.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/json.h"
#include "platform/nrbf.h"

namespace dwellmix {
namespace {

// A letter of the key changes only the low seven bits of a unit, so every character keeps its length in UTF-8, and the
// text is scrambled where it stands, without a round trip through UTF-16.
void Scramble(std::span<char> input, std::string_view key) {
    if (key.empty()) return;
    // Eight letters of the key at a time, for each place in it where they may start.
    std::vector<std::uint64_t> eightLetters(key.size());
    for (std::size_t start = 0; start < key.size(); ++start) {
        for (std::size_t i = 0; i < 8; ++i) {
            eightLetters[start] |= std::uint64_t(key[(start + i) % key.size()] & 0x7F) << (8 * i);
        }
    }
    const std::size_t eightOn = 8 % key.size();
    std::size_t unit = 0;
    const auto nextLetter = [&] {
        const int letter = key[unit] & 0x7F;
        unit = unit + 1 == key.size() ? 0 : unit + 1;
        return letter;
    };
    const auto flip = [&](std::size_t at, int bits) { input[at] = char(input[at] ^ bits); };

    for (std::size_t at = 0; at < input.size();) {
        // Most of a save is ASCII, one unit a byte.
        if (std::endian::native == std::endian::little && at + 8 <= input.size()) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, &input[at], 8);
            if ((eight & 0x8080808080808080) == 0) {
                eight ^= eightLetters[unit];
                std::memcpy(&input[at], &eight, 8);
                at += 8;
                unit += eightOn;
                if (unit >= key.size()) unit -= key.size();
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(input[at]);
        if (lead < 0x80) {
            flip(at++, nextLetter());
            continue;
        }
        const auto length = std::size_t(std::countl_one(lead));
        if (length == 1 || length > 4 || at + length > input.size()) break;  // Not UTF-8, so no save of ours.
        if (length == 4) {
            // The first unit of a surrogate pair holds bits 10 to 19 of the code point less 0x10000.
            const int plane = (input[at] & 0x07) << 2 | (input[at + 1] & 0x30) >> 4;
            const int letter = nextLetter();
            const int changed = plane ^ (((plane - 1) ^ letter >> 6) + 1);
            flip(at, changed >> 2 & 0x07);
            flip(at + 1, (changed & 0x03) << 4 | (letter & 0x3F) >> 2);
            flip(at + 2, (letter & 0x03) << 4);
        }
        at += length;
        const int letter = nextLetter();
        flip(at - 2, letter >> 6);
        flip(at - 1, letter & 0x3F);
    }
}

}  // namespace

std::string XOROperator(std::string input, std::string_view key) {
    Scramble(input, key);
    return input;
}

std::string EncodeSave(const GameData& save, std::string_view key) {
    return EncodeSaveJson(ToJson(save), key);
}

std::string EncodeSaveJson(std::string_view json, std::string_view key) {
    std::string bytes;
    EncodeSaveJsonInto(bytes, json, key);
    return bytes;
}

void EncodeSaveJsonInto(std::string& bytes, std::string_view json, std::string_view key) {
    // The save is large, so the message is made once and its text scrambled inside it.
    const std::size_t textAt = WriteNrbfStringInto(bytes, json);
    Scramble(std::span(bytes).subspan(textAt, json.size()), key);
}

Result<GameData> DecodeSave(std::string_view bytes, std::string_view key) {
    auto text = ReadNrbfString(bytes);
    if (!text) return Failure{text.Error()};
    return FromJson<GameData>(XOROperator(std::move(*text), key));
}

}  // namespace dwellmix
