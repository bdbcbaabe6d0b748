// How the scripted player comes back to the game: a long first visit, then three short ones a day.
#pragma once

#include <array>

#include "platform/clock.h"

namespace dwellmix::visits {

constexpr int kFirst = 15 * kSecondsPerMinute;
constexpr int kOther = 10 * kSecondsPerMinute;
/// The hours of the day at which the player comes back.
constexpr std::array kHours{8, 13, 19};
/// The campaign's slowest run, in days of its own.
constexpr int kMostCampaignDays = 21;
/// Early enough for the season to outlast the slowest campaign.
constexpr int kDaysBeforeSeasonEnd = 35;

}  // namespace dwellmix::visits
