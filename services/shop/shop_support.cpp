/*
 * Reaches the save, the purse, the network check and analytics for the shops' screens. The
 * functions keep nothing between calls; those that touch the save fetch it anew from
 * `DataController`, so a replaced save is met at the next call.
 */
#include "services/shop/shop_support.h"

#include "board/board_controller.h"
#include "foundation/ports.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/http.h"
#include "platform/localisation.h"

namespace dwellmix {

IAPData& ShopState() {
    return DataController::Instance().GetGameData().IAPData;
}

bool HasEverPaid() {
    return DataController::Instance().GetGameData().user_iap_value != 0;
}

void ShowMergeChain(const std::string& itemID) {
    // The pointer form of the cast gives null for another kind of board, and then nothing is
    // shown; the reference form would throw.
    if (auto* board = dynamic_cast<BoardController*>(&BoardInPlay())) board->ShowLisItemByItemTypeID(itemID);
}

bool CheckOnline() {
    if (platform::Http().IsNetworkReachable()) return true;
    Hud().ShowInGameNotification(Translate("txt_need_internet"));
    return false;
}

bool TryPay(bool inGems, int price) {
    auto& data = DataController::Instance();
    // Having exactly the price is enough: with 20 gems, 20 can be spent and 0 remain.
    if ((inGems ? data.Gem() : data.Gold()) < price) return false;
    inGems ? data.AddGem(-price, true) : data.AddGold(-price, true);
    return true;
}

void ReportItemBought(const std::string& itemID, bool inGems, int price, const std::string& prefix) {
    FirebaseServiceController::FASetEvent(prefix + (inGems ? "buy_item_gem" : "buy_item_coin"),
                                          {{"source", FirebaseServiceController::ConvertTaskID2Number(itemID)}});
    if (inGems) {
        FirebaseServiceController::SpendGem(prefix + "gem_spend_item_buy", price);
    } else {
        FirebaseServiceController::SpendGold(prefix + "coin_spend_item_buy", price);
    }
}

}  // namespace dwellmix
