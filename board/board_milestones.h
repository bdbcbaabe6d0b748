// The early tasks and tutorial steps by which the board opens up to a new player.
#pragma once

#include <string_view>

namespace dwellmix {

namespace BoardTask {
inline constexpr std::string_view TaskButton = "0_1_2";
/// Until then, a newly made producer holds only what the tutorial needs.
inline constexpr std::string_view FullProducers = "0_1_3";
/// Also the end of the hand that points at the first producer.
inline constexpr std::string_view SpeedUps = "0_1_4";
inline constexpr std::string_view Inventory = "0_1_8";
/// Also breaking cobwebs with gems.
inline constexpr std::string_view Selling = "0_1_9";
/// The end of the hints to tap producers and to open chests.
inline constexpr std::string_view NoBeginnerHints = "0_1_12";
}  // namespace BoardTask

namespace BoardStep {
inline constexpr std::string_view MergeHints = "0007";
inline constexpr std::string_view ProducerHand = "0007_1";
inline constexpr std::string_view Selling = "0014";
inline constexpr std::string_view BlueChest = "0016";
inline constexpr std::string_view Bubble = "0022";
}  // namespace BoardStep

}  // namespace dwellmix
