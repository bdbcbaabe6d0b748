#include "foundation/store/save_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/nrbf.h"

namespace dwellmix {
namespace {

/// Where a text stops being scrambled: at bytes that are no UTF-8.
constexpr std::size_t kGaveUp = std::size_t(-1);

// A letter of the key changes only the low seven bits of a unit, so every character keeps its length in UTF-8, and the
// text is scrambled where it stands, without a round trip through UTF-16. Starts with the key's letter `unit`, and
// gives the one that would come next.
std::size_t Scramble(std::span<char> input, std::string_view key, std::size_t unit = 0) {
    if (key.empty()) return 0;
    // Eight letters of the key at a time, for each place in it where they may start.
    std::vector<std::uint64_t> eightLetters(key.size());
    for (std::size_t start = 0; start < key.size(); ++start) {
        for (std::size_t i = 0; i < 8; ++i) {
            eightLetters[start] |= std::uint64_t(key[(start + i) % key.size()] & 0x7F) << (8 * i);
        }
    }
    const std::size_t eightOn = 8 % key.size();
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
        if (length == 1 || length > 4 || at + length > input.size()) return kGaveUp;  // Not UTF-8, so no save of ours.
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
    return unit;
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
    // The save is large, so the message is made once and its text scrambled inside it.
    std::string bytes;
    const std::size_t textAt = WriteNrbfStringInto(bytes, json);
    Scramble(std::span(bytes).subspan(textAt, json.size()), key);
    return bytes;
}

Outcome WriteSaveJsonFile(const std::string& path, std::string_view json, std::string_view key) {
    PendingFile file(path);
    file.Append(NrbfStringOpening(json.size()));
    // A piece at a time, so that no copy of the whole save is made for the file.
    std::array<char, 64 << 10> piece;
    std::size_t unit = 0;
    for (std::size_t at = 0; at < json.size();) {
        std::size_t end = std::min(json.size(), at + piece.size());
        // Each character whole in one piece.
        while (end < json.size() && end > at + 1 && (static_cast<unsigned char>(json[end]) & 0xC0) == 0x80) --end;
        const std::span<char> bytes(piece.data(), end - at);
        std::memcpy(bytes.data(), json.data() + at, bytes.size());
        if (unit != kGaveUp) unit = Scramble(bytes, key, unit);
        file.Append(std::string_view(bytes.data(), bytes.size()));
        at = end;
    }
    file.Append(kNrbfStringClosing);
    return file.Commit();
}

Result<GameData> DecodeSave(std::string bytes, std::string_view key) {
    const auto text = FindNrbfString(bytes);
    if (!text) return Failure{text.Error()};
    const std::span<char> scrambled = std::span(bytes).subspan(std::size_t(text->data() - bytes.data()), text->size());
    Scramble(scrambled, key);
    return FromJson<GameData>(std::string_view(scrambled.data(), scrambled.size()));
}

}  // namespace dwellmix
