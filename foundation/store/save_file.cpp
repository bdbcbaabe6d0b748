#include "foundation/store/save_file.h"

#include <bit>

#include "platform/json.h"
#include "platform/nrbf.h"

namespace dwellmix {

// A letter of the key changes only the low seven bits of a unit, so every character keeps its length in UTF-8, and the
// text is scrambled where it stands, without a round trip through UTF-16.
std::string XOROperator(std::string input, std::string_view key) {
    if (key.empty()) return input;
    std::size_t unit = 0;
    const auto nextLetter = [&] { return key[unit++ % key.size()] & 0x7F; };
    const auto flip = [&](std::size_t at, int bits) { input[at] = char(input[at] ^ bits); };

    for (std::size_t at = 0; at < input.size();) {
        const auto length = std::size_t(std::countl_one(static_cast<unsigned char>(input[at])));
        if (length == 0) {
            flip(at++, nextLetter());
            continue;
        }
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
    return input;
}

std::string EncodeSave(const GameData& save, std::string_view key) {
    return EncodeSaveText(ToJson(save), key);
}

std::string EncodeSaveText(std::string json, std::string_view key) {
    return WriteNrbfString(XOROperator(std::move(json), key));
}

Result<GameData> DecodeSave(std::string_view bytes, std::string_view key) {
    auto text = ReadNrbfString(bytes);
    if (!text) return Failure{text.Error()};
    return FromJson<GameData>(XOROperator(std::move(*text), key));
}

}  // namespace dwellmix
