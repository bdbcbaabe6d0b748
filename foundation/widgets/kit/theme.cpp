/*
 * Turns a material into its outline colour and sprite suffix through one table, and fills in the
 * text styles built on them.
 */
#include "foundation/widgets/kit/theme.h"

namespace dwellmix::kit {
namespace {

struct Tones {
    std::string_view name;
    std::uint32_t outline;
};
/// In the order of `Material`.
constexpr Tones kTones[] = {{"leaf", 0x2B6A2E}, {"sky", 0x1D5596},  {"coral", 0x8F2F33}, {"gold", 0xA05A0E},
                            {"plum", 0x58298A}, {"teal", 0x175C66}, {"walnut", 0x55301C}};

}  // namespace

Colour OutlineOf(Material material) {
    // The material's number is the index, so a new material needs its row at the same place: Coral
    // is 2 and gives 0x8F2F33.
    return Colour::Hex(kTones[int(material)].outline);
}

std::string SpriteName(std::string_view piece, Material material) {
    return std::string(piece).append("_").append(kTones[int(material)].name);
}

TextStyle Ink(float size, TextAlign align) {
    return {.size = size, .colour = kInk, .align = align};
}

// Unlike the other two styles, this one asks for wrapping.
TextStyle Note(float size, TextAlign align) {
    return {.size = size, .colour = kNoteInk, .align = align, .wrap = true};
}

TextStyle Face(float size, Material material, TextAlign align) {
    return {.size = size, .colour = kWhite, .outline = OutlineOf(material), .align = align};
}

}  // namespace dwellmix::kit
