// Keeps interstitials apart: by the requests of each kind that are skipped, and by play time.
#pragma once

#include <array>

#include "foundation/ports.h"

namespace dwellmix {

/// As the ad network and analytics know it.
const char* NameOf(InterstitialKind kind);

class InterstitialPacing {
public:
    /// Counts a request, and says whether it may show. One that only comes too soon still restarts its kind's count.
    bool Admit(InterstitialKind kind, const AdsFullCondition& rule, double playSeconds);
    void MarkShown(double playSeconds) { timeStamp = playSeconds; }

private:
    /// By kind.
    std::array<int, 4> skipped_{};
    double timeStamp = -1000;
};

}  // namespace dwellmix
