/*
 * Derives gem prices and video shares from an item's cost and its remaining wait; no price falls
 * below 1.
 */
#include "board/rules/item_prices.h"

#include <algorithm>

#include "foundation/toolkit/saturate.h"

namespace dwellmix {
namespace {

constexpr int kCostPerGem = 25;
constexpr int kCobwebFactor = 7;
constexpr int kTooDearForVideo = 200;
constexpr int kCheapRechargeBelow = 20;
constexpr int kDearRechargeAbove = 40;

}  // namespace

int BubblePrice(const ItemDataBase& row) {
    // Integer division: a cost of 60 gives 2 gems, and one of 10 gives 0, which is raised to 1.
    return std::max(row.Cost / kCostPerGem, 1);
}

int CobwebPrice(const ItemDataBase& row) {
    return BubblePrice(row) * kCobwebFactor;
}

int SpeedUpPrice(double secondsLeft, int periodSeconds, int fullPrice) {
    if (periodSeconds <= 0) return 1;
    // The product is a double, so it cannot overflow an int. With 90 of 300 seconds left and a
    // full price of 50, it comes to 15 gems.
    return std::max(SaturateToInt(secondsLeft * fullPrice / periodSeconds), 1);
}

double VideoSpeedUpShare(int fullPrice) {
    if (fullPrice < kCheapRechargeBelow) return 0.25;
    return fullPrice > kDearRechargeAbove ? 0.125 : 0.166;
}

bool IsWorthOneVideo(const ItemDataBase& row) {
    return row.Cost < kTooDearForVideo;
}

}  // namespace dwellmix
