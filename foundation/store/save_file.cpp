#include "foundation/store/save_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/nrbf.h"

namespace dwellmix {
namespace {

/// Where a text stops being scrambled: at bytes that are no UTF-8.
constexpr std::size_t kGaveUp = std::size_t(-1);

constexpr std::size_t kMostWords = 8;

/// Sixteen bytes, which the processor takes in one register.
using Block = std::uint64_t __attribute__((vector_size(16)));

/// Scrambles the run of ASCII that begins at `at`, `kWords` blocks at a time, and gives where it ends. Each block is
/// loaded and stored on its own, so that the blocks stay in registers.
template <std::size_t kWords>
[[gnu::always_inline]] inline std::size_t InWords(const char* input, char* to, std::size_t at, std::size_t size,
                                                  const Block* mask) {
    for (; at + kWords * sizeof(Block) <= size; at += kWords * sizeof(Block)) {
        Block blocks[kWords];
        Block high{};
#pragma GCC unroll 8
        for (std::size_t word = 0; word < kWords; ++word) {
            std::memcpy(&blocks[word], input + at + word * sizeof(Block), sizeof(Block));
            high |= blocks[word];
        }
        if (((high[0] | high[1]) & 0x8080808080808080) != 0) break;
#pragma GCC unroll 8
        for (std::size_t word = 0; word < kWords; ++word) {
            blocks[word] ^= mask[word];
            std::memcpy(to + at + word * sizeof(Block), &blocks[word], sizeof(Block));
        }
    }
    return at;
}

// A letter of the key changes only the low seven bits of a unit, so every character keeps its length in UTF-8, and the
// text is scrambled where it stands, without a round trip through UTF-16. Writes the scrambled `from` to `to`, which
// may be the same bytes, starting with the key's letter `unit`, and gives the one that would come next. Past bytes that
// are no UTF-8 it copies the rest as it is.
std::size_t Scramble(std::span<const char> from, char* to, std::string_view key, std::size_t unit = 0) {
    const char* input = from.data();
    const std::size_t size = from.size();
    if (key.empty()) {
        std::memmove(to, input, size);
        return 0;
    }
    // Most of a save is ASCII, one unit a byte. A run of it goes as many blocks at a time as the key has letters, which
    // ends where it began in the key: for each letter that it may begin with, the key's letters in those blocks.
    const std::size_t words = key.size();
    const bool inWords = std::endian::native == std::endian::little && words <= kMostWords;
    std::vector<Block> letters(inWords ? words * words : 0);
    for (std::size_t start = 0; start < words && inWords; ++start) {
        for (std::size_t i = 0; i < sizeof(Block) * words; ++i) {
            letters[start * words + i / sizeof(Block)][i % sizeof(Block) / 8] |=
                std::uint64_t(key[(start + i) % words] & 0x7F) << (8 * (i % 8));
        }
    }
    const auto nextLetter = [&] {
        const int letter = key[unit] & 0x7F;
        unit = unit + 1 == key.size() ? 0 : unit + 1;
        return letter;
    };
    const auto flip = [&](std::size_t at, int bits) { to[at] = char(to[at] ^ bits); };

    for (std::size_t at = 0; at < size;) {
        if (inWords) {
            const Block* mask = &letters[unit * words];
            switch (words) {
                case 1: at = InWords<1>(input, to, at, size, mask); break;
                case 2: at = InWords<2>(input, to, at, size, mask); break;
                case 3: at = InWords<3>(input, to, at, size, mask); break;
                case 4: at = InWords<4>(input, to, at, size, mask); break;
                case 5: at = InWords<5>(input, to, at, size, mask); break;
                case 6: at = InWords<6>(input, to, at, size, mask); break;
                case 7: at = InWords<7>(input, to, at, size, mask); break;
                default: at = InWords<kMostWords>(input, to, at, size, mask); break;
            }
            if (at >= size) break;
        }
        const auto lead = static_cast<unsigned char>(input[at]);
        if (lead < 0x80) {
            to[at] = char(input[at] ^ nextLetter());
            ++at;
            continue;
        }
        const auto length = std::size_t(std::countl_one(lead));
        if (length == 1 || length > 4 || at + length > size) {
            // Not UTF-8, so no save of ours.
            std::memmove(to + at, input + at, size - at);
            return kGaveUp;
        }
        std::memmove(to + at, input + at, length);
        if (length == 4) {
            // The first unit of a surrogate pair holds bits 10 to 19 of the code point less 0x10000.
            const int plane = (to[at] & 0x07) << 2 | (to[at + 1] & 0x30) >> 4;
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

std::size_t Scramble(std::span<char> input, std::string_view key) {
    return Scramble(input, input.data(), key);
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
    // The save is replaced at many ends of a frame.
    PendingFile file(path, PendingFile::Room::OfTheLast);
    // A piece at a time, so that no copy of the whole save is made for the file, and each piece full, the message's
    // opening and closing with the text, so that the file takes as few writes as it can.
    std::array<char, 64 << 10> piece;
    const std::string opening = NrbfStringOpening(json.size());
    std::memcpy(piece.data(), opening.data(), opening.size());
    std::size_t filled = opening.size();
    std::size_t unit = 0;
    for (std::size_t at = 0; at < json.size();) {
        std::size_t end = std::min(json.size(), at + piece.size() - filled);
        // Each character whole in one piece.
        while (end < json.size() && end > at + 1 && (static_cast<unsigned char>(json[end]) & 0xC0) == 0x80) --end;
        const std::span<const char> bytes(json.data() + at, end - at);
        if (unit != kGaveUp) {
            unit = Scramble(bytes, piece.data() + filled, key, unit);
        } else {
            std::memcpy(piece.data() + filled, bytes.data(), bytes.size());
        }
        filled += bytes.size();
        at = end;
        if (at < json.size()) file.Append(std::string_view(piece.data(), std::exchange(filled, 0)));
    }
    if (filled + kNrbfStringClosing.size() > piece.size())
        file.Append(std::string_view(piece.data(), std::exchange(filled, 0)));
    std::memcpy(piece.data() + filled, kNrbfStringClosing.data(), kNrbfStringClosing.size());
    file.Append(std::string_view(piece.data(), filled + kNrbfStringClosing.size()));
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
