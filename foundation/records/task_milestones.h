// The early tasks whose finish switches a feature on.
#pragma once

#include <string_view>

namespace dwellmix::Milestone {

// Compare whole ids, not prefixes or text order: "0_1_1" is also the start of "0_1_12", and
// "0_1_9" sorts after "0_1_12" as text although 9 is less than 12.
inline constexpr std::string_view FirstTask = "0_1_1";
inline constexpr std::string_view LevelPanel = "0_1_2";
inline constexpr std::string_view ThirdTask = "0_1_3";
inline constexpr std::string_view Shop = "0_1_9";
inline constexpr std::string_view Login = "0_1_12";
inline constexpr std::string_view RateUs = "0_1_13";
inline constexpr std::string_view ShopBoxes = "0_1_15";
inline constexpr std::string_view SeasonEvent = "0_4_1";
inline constexpr std::string_view TimedEvents = "1_5_1";

}  // namespace dwellmix::Milestone
