// Whether a video can free an item from its bubble right now.
#pragma once

#include "board/rules/item_prices.h"
#include "foundation/ports.h"

namespace dwellmix {

inline bool OffersBubbleVideo(const ItemDataBase& row) {
    return Ads().GetRemainQuota(AdPlacement::Bubble) > 0 && IsWorthOneVideo(row) &&
           Ads().CanShowAdsCountDownCompleted(AdPlacement::Bubble, false);
}

}  // namespace dwellmix
