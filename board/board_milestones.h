// The tutorial steps by which the board opens up to a new player.
#pragma once

#include <string_view>

namespace dwellmix::BoardStep {

inline constexpr std::string_view MergeHints = "0007";
inline constexpr std::string_view ProducerHand = "0007_1";
inline constexpr std::string_view Selling = "0014";
inline constexpr std::string_view BlueChest = "0016";
inline constexpr std::string_view Bubble = "0022";

}  // namespace dwellmix::BoardStep
