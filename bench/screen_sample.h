// What the display shows, sampled thinly enough to read at any moment, to tell one screen from another.
#pragma once

#include <vector>

namespace dwellmix::bench {

/// One pixel in every 40 each way of the display's 1920 x 1080 screen.
std::vector<unsigned long> SampleOfScreen();
/// The share of the two samples' pixels that differ.
double ShareChanged(const std::vector<unsigned long>& before, const std::vector<unsigned long>& after);

}  // namespace dwellmix::bench
