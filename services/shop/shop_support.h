// What the shops' screens and tiles all do with the save and the player's purse.
#pragma once

#include <string>

#include "foundation/records/iap_data.h"

namespace dwellmix {

/// Of the save in play, which a login may replace: not to be kept.
IAPData& ShopState();
bool HasEverPaid();

/// The chain panel of the board in play, shown or not.
void ShowMergeChain(const std::string& itemID);
/// Tells the player when it is not.
bool CheckOnline();
/// Takes the price in gems or in coins; false, and nothing taken, when the player is short.
bool TryPay(bool inGems, int price);
/// Tells analytics of an item bought with currency. `prefix` goes before every name.
void ReportItemBought(const std::string& itemID, bool inGems, int price, const std::string& prefix = {});

}  // namespace dwellmix
