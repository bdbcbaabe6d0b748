// What it costs to free an item or to cut its wait short.
#pragma once

#include "foundation/records/item_data_base.h"

namespace dwellmix {

/// In gems.
int BubblePrice(const ItemDataBase& row);
int CobwebPrice(const ItemDataBase& row);
/// Gems to finish a recharge now: the unexpired share of its full price, and never free.
int SpeedUpPrice(double secondsLeft, int periodSeconds, int fullPrice);

/// The share of a recharge that a video takes off: less, the dearer the recharge is.
double VideoSpeedUpShare(int fullPrice);
/// Whether a video is payment enough to free it from a bubble.
bool IsWorthOneVideo(const ItemDataBase& row);

}  // namespace dwellmix
