// Stopwatches and gauges for figures.
#pragma once

#include <functional>

namespace dwellmix::bench {

double SecondsOf(const std::function<void()>& work);
/// The median of many runs after a few to warm up, which a busy machine disturbs least.
double TypicalSecondsOf(const std::function<void()>& work, int runs = 100);
/// Calls of `operator new` on this thread.
long AllocationsOf(const std::function<void()>& work);
/// The resident memory of this process, now and at its highest.
double Megabytes();
double PeakMegabytes();

/// The yardstick: a plain SDL loop that draws a 1920 x 1080 background, 63 cells, 63 icons and 30 more sprites with
/// SDL's software renderer, and shows them in a window.
double BareFrameSeconds();

}  // namespace dwellmix::bench
