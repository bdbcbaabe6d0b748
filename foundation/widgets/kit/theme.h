// The game's materials, letters and layers.
#pragma once

#include <string>
#include <string_view>

#include "platform/typesetter.h"

namespace dwellmix {

/// Sorting orders, from the back. Where two things share one, the order in the tree decides.
namespace layer {
inline constexpr int kRoom = 0;
inline constexpr int kBoard = 100;
inline constexpr int kHud = 200;
inline constexpr int kPopup = 300;
/// Opened from another popup, such as the shop or a confirmation.
inline constexpr int kSecondPopup = 400;
inline constexpr int kReward = 500;
inline constexpr int kTutorial = 600;
/// Icons in flight, and the item in the player's hand.
inline constexpr int kFlight = 700;
inline constexpr int kCurtain = 800;
inline constexpr int kLoading = 900;
inline constexpr int kToast = 1000;
inline constexpr int kDeveloper = 1100;
}  // namespace layer

namespace kit {

/// Leaf agrees and pays, Sky leads elsewhere, Coral closes and warns, Plum plays a video, Gold rewards.
enum class Material { Leaf, Sky, Coral, Gold, Plum, Teal, Walnut };

inline constexpr Colour kInk = Colour::Hex(0x6B3D24);
inline constexpr Colour kNoteInk = Colour::Hex(0x8A5C3C);
inline constexpr Colour kCream = Colour::Hex(0xFFF4DD);
inline constexpr Colour kDimmer = Colour::Hex(0x3A160E, 0.68F);

Colour OutlineOf(Material material);
/// The name of a piece's sprite in a material, such as "button_leaf".
std::string SpriteName(std::string_view piece, Material material);

/// Dark letters on cream: headings and counters.
TextStyle Ink(float size, TextAlign align = TextAlign::Centre);
/// Softer letters on cream, wrapped: captions and descriptions.
TextStyle Note(float size, TextAlign align = TextAlign::Centre);
/// White letters outlined in a material's dark tone: buttons, ribbons, and anything over a picture.
TextStyle Face(float size, Material material = Material::Walnut, TextAlign align = TextAlign::Centre);

}  // namespace kit
}  // namespace dwellmix
