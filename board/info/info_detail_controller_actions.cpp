/*
 * Carries out what the bar's buttons promise: opening, selling, speeding up and freeing the item
 * shown. The handlers look the item up on the board again, since it may have left while its record
 * is still shown, and payments go through before anything is given. A sale keeps iid and idb after
 * the item is gone, and undoing it rebuilds the item from them. Video rewards arrive later, so
 * they work on a record captured at the click and not on whatever is selected by then.
 */
#include <algorithm>

#include "board/board_controller.h"
#include "board/board_milestones.h"
#include "board/info/info_detail_controller.h"
#include "board/item/item_timers.h"
#include "board/ports.h"
#include "board/rules/item_prices.h"
#include "board/rules/item_stock.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

constexpr int kSecondsToConfirmSale = 5;
constexpr std::string_view kBlueChestID = "24_6_1";

BoardController& Board() {
    return BoardController::InPlay();
}

/// Moves a recharge on by a share of its period, and answers the share that has then passed.
float Advance(double& stamp, int period, double share) {
    // Moving the stamp back makes the recharge look older. With a period of 600, a share of 0.5
    // and 120 seconds gone, 420 now count as passed and the answer is 0.7.
    stamp -= share * period;
    // A period of zero counts as complete, which also avoids dividing by it.
    return period > 0 ? float((GameClock() - stamp) / period) : 1;
}

}  // namespace

IItem* InfoDetailController::ShownItem() const {
    return iid ? Board().GetItemController(iid->InstanceID) : nullptr;
}

bool InfoDetailController::IsBlueChestLesson() const {
    return policy.teachesBeginner && iid->ID == kBlueChestID &&
           !DataController::Instance().IsDoneTutorial(BoardStep::BlueChest);
}

bool InfoDetailController::PayGems(int price, const std::string& spentOn) const {
    auto& data = DataController::Instance();
    // Exactly enough gems will do. On false nothing has been taken, and the caller must give
    // nothing.
    if (data.Gem() < price) {
        Hud().ShowShop(policy.gemShop);
        return false;
    }
    data.AddGem(-price, true);
    if (policy.reportsGemsSpent) FirebaseServiceController::SpendGem(spentOn, price);
    return true;
}

void InfoDetailController::OnBtnInfoClick() {
    if (iid) Board().ShowLisItemByItemTypeID(iid->ID);
}

void InfoDetailController::OnBtnBtnOpenChestClick() {
    IItem* chest = ShownItem();
    // Finding the chest proves that iid is set, and idb with it, so both can be read here.
    if (!chest || idb->ItemType != ItemType::Chest || iid->UnlockStart != UnlockState::Locked) return;
    iid->UnlockStart = UnlockState::Unlocking;
    iid->DropItemTimeStamp = GameClock();
    // Takes the single unlocking turn; OfferForFreeItem then withholds the open button from other
    // locked chests.
    DataController::Instance().SetCurrentUnlockChest(iid->InstanceID);
    chest->ReSetUpData();
    chest->GetITimer().OnTick();
    ResetData();
    // IsBlueChestLesson reads iid without a check, so it is tested here again after the calls
    // above.
    if (iid && IsBlueChestLesson()) BoardCoach().BlueChestTutorial();
}

void InfoDetailController::OnBtnSellClick() {
    // Nothing is sold yet. The question replaces the other buttons, and OnTick takes it back when
    // the countdown ends.
    HideButtons();
    BtnSellConfirm->SetActive(true);
    countDownConfirm_ = kSecondsToConfirmSale;
    ShowSellCountdown();
}

void InfoDetailController::OnBtnConfirmSellClick() {
    if (!ShownItem()) return;
    // Stops the countdown; otherwise OnTick would reach ResetData, which makes the sale final and
    // hides the undo button.
    countDownConfirm_ = 0;
    HideButtons();
    Info->SetActive(false);
    UndoSell->SetActive(true);
    BtnUndo->SetActive(true);
    soldIcon->sprite = icon->sprite;
    txtSold->SetSource([name = "name_" + iid->ID] { return Translate("txt_item_sold", Translate(name)); });

    DataController::Instance().AddGold(idb->SellPrice, true);
    // Let go of first, or its removal would empty the bar.
    Board().CurrentSelectedItem = nullptr;
    Board().DestroyItem(iid);
    Board().CheckSubTypeDrop();
    // While this is set the sale can be undone. The next ResetData reports it as earned and clears
    // it.
    coinSell_ = idb->SellPrice;
    TaskBadge().CheckNotification();
}

void InfoDetailController::OnBtnUndoSellClick() {
    // A second click finds this hidden, because the first one redrew the bar.
    if (!UndoSell->IsActive()) return;
    auto& data = DataController::Instance();
    // The coins may have been spent meanwhile.
    if (data.Gold() < coinSell_) return Hud().ShowShop(ShopPage::Coins);
    // Emptied before SetUpData below, whose redraw would otherwise report the returned coins as
    // earned.
    data.AddGold(-std::exchange(coinSell_, 0), true);

    // Held separately because SetUpData(nullptr) clears iid. It clears idb too, so the chest check
    // must also come before it.
    const ItemRecord record = iid;
    IHolder* cell = Board().GetItemHolder(*record->Point);
    // The old cell is preferred, then a random empty one. A null cell now means a full board, and
    // the item goes to the queue.
    if (!Board().IsFreeCell(*cell)) cell = Board().GetRandomEmptyItemHolder();
    if (IsUnlocking(*record, *idb) && idb->ItemType == ItemType::Chest) {
        // Its sale made way for other chests; on the board it takes its turn back.
        if (cell) {
            data.SetCurrentUnlockChest(record->InstanceID);
        } else {
            // In the queue it holds no turn, so it is locked again, and its full wait starts anew
            // when it is next opened.
            record->UnlockStart = UnlockState::Locked;
        }
    }
    SetUpData(nullptr);
    if (!cell) return Board().AddItemInQueue(record);
    Board().SpawnItemController(record, *cell, cell->GetPosition()).OnSelectItem(true);
}

void InfoDetailController::OnBtnSpeedUpClick() {
    IItem* item = ShownItem();
    // The item is checked first, so nothing is charged for one that has left the board.
    if (!item || !PayGems(cost_, "gem_spend_item_recharge")) return;

    // Read before the changes to the record below. One payment covers a sub-type recharge together
    // with the unlocking or the main recharge.
    const bool awaitsSubType = AwaitsSubTypeRecharge(*iid, *idb);
    if (IsUnlocking(*iid, *idb)) {
        item->DoAddTimeAnimation(1);
        FinishUnlock(*iid, *idb);
    } else if (AwaitsRecharge(*iid, *idb)) {
        item->DoAddTimeAnimation(1);
        GiveOneStack(*iid, *idb, GameClock());
    }
    if (awaitsSubType) {
        item->DoAddTimeAnimation(kFullSubTypeClock);
        GiveOneSubTypeStack(*iid, *idb, GameClock());
        Board().CheckSubTypeDrop();
    }
    item->CheckCanDropItem();
}

void InfoDetailController::OnBtnSpeedUpTutorialClick() {
    IItem* chest = ShownItem();
    if (!chest || !IsUnlocking(*iid, *idb)) return;
    auto& data = DataController::Instance();
    // With a price of 5 and 3 gems, 3 are taken. The shop is not opened, so the lesson cannot
    // stall here.
    data.AddGem(-std::min(cost_, data.Gem()), true);
    FinishUnlock(*iid, *idb);
    chest->CheckCanDropItem();
}

void InfoDetailController::OnBtnSpeedAdsClick() {
    if (!canShowAds_ || !iid) return;
    const auto onReward = [this, record = iid] { ShortenRecharge(record); };
    Ads().ShowVideoReward(Board().GetFireBaseTrackString(AdPlacement::ItemRecharge), *this, onReward, {}, 0);
}

void InfoDetailController::ShortenRecharge(const ItemRecord& record) {
    // Set before the item is looked up: the video was watched, so the wait for the next one starts
    // even if the item has gone.
    DataController::Instance().GetGameData().AdsSpeedUpTimeStamp = GameClock();
    IItem* item = Board().GetItemController(record->InstanceID);
    if (!item) return;

    const ItemDataBase& row = item->GetItemDataBase();
    // Taken from the item's own row, because idb may belong to another selection by now.
    const double share = VideoSpeedUpShare(row.SpeedUpCost);
    float passed = 0;
    if (AwaitsRecharge(*record, row)) {
        passed = Advance(record->DropItemTimeStamp, row.StackRecharge, share);
        item->DoAddTimeAnimation(passed);
    }
    if (AwaitsSubTypeRecharge(*record, row)) {
        passed = Advance(record->SubTypeDropTimeStamp, row.SubTypeRecharge, share);
        // A finished sub-type recharge is animated with its own full value, an unfinished one with
        // the share passed.
        item->DoAddTimeAnimation(passed >= 1 ? kFullSubTypeClock : passed);
    }
    // The bar is touched only if it still shows this record.
    if (record != iid) return;
    ShowCountdowns();
    // Both buttons go once the recharge is complete. If both kinds were shortened, the sub-type's
    // share decides, as it was stored last.
    if (passed < 1) return;
    BtnSpeedUp->SetActive(false);
    BtnSpeedUpAds->SetActive(false);
}

void InfoDetailController::OnBtnUnlockClick() {
    // A free item has nothing to unlock and must not be charged.
    if (!ShownItem() || iid->IsFree()) return;
    const bool isCobweb = iid->ITEM_STATUS == ITEM_STATUS::COBWEBBED;
    const std::string spentOn = isCobweb ? "gem_spend_coweb_break" : "gem_spend_bubble_break";
    if (!PayGems(unlockCost_, spentOn)) return;
    AudioController::Instance().PlaySoundGamePlay(isCobweb ? "sfx_cowebbed_break" : "sfx_bubble_get");
    LogInfo("{}: {}", spentOn, unlockCost_);
    Free(iid);
}

void InfoDetailController::OnBtnUnlockAdsClick() {
    IItem* bubble = ShownItem();
    if (!bubble) return;
    bubble->SetWatchingAdsBubble(true);
    const auto onReward = [this, record = iid] {
        // The bubble may have changed its state during the video, and then there is nothing left
        // to free.
        if (record->ITEM_STATUS != ITEM_STATUS::DOUBLE_BUBBLE) return;
        AudioController::Instance().PlaySoundGamePlay("sfx_bubble_get");
        Free(record);
    };
    const auto onClosed = [record = iid] {
        // Looked up by id because the item may be gone when the video closes. The mark is taken
        // off whether or not a reward was given.
        if (IItem* item = Board().GetItemController(record->InstanceID)) item->SetWatchingAdsBubble(false);
    };
    Ads().ShowVideoReward(Board().GetFireBaseTrackString(AdPlacement::Bubble), *this, onReward, onClosed, 0);
}

void InfoDetailController::OnUnlockBubbleTutorialClick() {
    if (iid) Free(iid);
}

// Taken by value: callers pass iid, and a reference to it would follow the bar to another
// selection.
void InfoDetailController::Free(ItemRecord record) {
    IItem* item = Board().GetItemController(record->InstanceID);
    if (!item) return;
    // Changed before the item is set up again, so that its view is built from the freed record.
    record->ITEM_STATUS = ITEM_STATUS::NONE;
    item->SetUpData(record);
    item->DOSpawnAnimation();
    if (policy.selectsFreedItem) item->OnReSelectItem();
    // Runs under either policy, so that the bar drops the unlock offer and shows what a free item
    // allows.
    ResetData();
}

}  // namespace dwellmix
