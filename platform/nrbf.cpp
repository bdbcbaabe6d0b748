/*
 * Writes and reads a message made of a fixed opening, a length, the text and one closing byte. The
 * writers share `NrbfStringOpening`, while `ReadNrbfString` copies what `FindNrbfString` locates.
 * The opening is compared byte for byte, so a message with any other header or object id is
 * refused.
 */
#include "platform/nrbf.h"

#include <cstdint>
#include <optional>

namespace dwellmix {
namespace {

using namespace std::string_view_literals;

/// The header record (root 1, header -1, version 1.0), then the string record's type and its object id 1.
constexpr std::string_view kOpening =
    "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"
    "\x06\x01\x00\x00\x00"sv;
constexpr char kMessageEnd = kNrbfStringClosing[0];

// A length is written seven bits a byte, lowest first; the top bit says that more follow.
constexpr int kBitsPerByte = 7;
constexpr unsigned kMoreFollows = 0x80;
// Five groups of seven bits give 35 bits, enough for any 32-bit length.
constexpr int kMaxLengthBytes = 5;

// Removes the length from the front of `bytes`: 0xAC 0x02 gives 44 + (2 << 7) = 300. Null when the
// bytes run out or the fifth one still says that more follow.
std::optional<std::uint64_t> TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (int i = 0; i < kMaxLengthBytes && !bytes.empty(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        length |= std::uint64_t(byte & ~kMoreFollows) << i * kBitsPerByte;
        if (byte < kMoreFollows) return length;
    }
    return std::nullopt;
}

}  // namespace

std::string WriteNrbfString(std::string_view text) {
    std::string bytes;
    WriteNrbfStringInto(bytes, text);
    return bytes;
}

// `text` must not lie within `bytes`, which is cleared first.
std::size_t WriteNrbfStringInto(std::string& bytes, std::string_view text) {
    bytes.clear();
    bytes.reserve(kOpening.size() + kMaxLengthBytes + text.size() + 1);
    bytes += NrbfStringOpening(text.size());
    const std::size_t textAt = bytes.size();
    bytes += text;
    bytes += kNrbfStringClosing;
    return textAt;
}

std::string NrbfStringOpening(std::size_t textBytes) {
    std::string bytes(kOpening);
    // The cast keeps the low eight bits: 300 is written as 0xAC, then 300 >> 7 = 0x02.
    for (; textBytes >= kMoreFollows; textBytes >>= kBitsPerByte) bytes += char(textBytes | kMoreFollows);
    bytes += char(textBytes);
    return bytes;
}

Result<std::string> ReadNrbfString(std::string_view bytes) {
    const auto text = FindNrbfString(bytes);
    if (!text) return Failure{text.Error()};
    return std::string(*text);
}

Result<std::string_view> FindNrbfString(std::string_view bytes) {
    if (!bytes.starts_with(kOpening)) return Failure{"the file does not begin with a string record"};
    bytes.remove_prefix(kOpening.size());
    const auto length = TakeLength(bytes);
    // Equality fails too, since the end record must still follow the text at index `*length`.
    if (!length || *length >= bytes.size()) return Failure{"the string record is cut short"};
    if (bytes[*length] != kMessageEnd) return Failure{"the string record is not followed by the end record"};
    return bytes.substr(0, *length);
}

}  // namespace dwellmix
