/*
 * Fills the bar for the selected item: its picture and texts, and the buttons and prices that its
 * state allows. SetUpData stores the record with its table row, and ResetData redraws from them,
 * hiding all the buttons before ShowItem turns some back on. Between redraws, each tick renews the
 * countdowns and the prices that fall with time. The prices stay in cost_ and unlockCost_, which
 * the button handlers charge.
 */
#include "board/info/info_detail_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/board_controller.h"
#include "board/item/bubble_video.h"
#include "board/rules/item_stock.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/devtools/cheat_controller.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/tool_helper.h"
#include "foundation/widgets/image_effects.h"
#include "platform/scene/widgets/text_input.h"

namespace dwellmix {
namespace {

// What is left of a period that began at the stamp, not below zero. With a stamp of 100 and a
// period of 60, a clock of 130 gives 30 and a clock of 200 gives 0.
double SecondsLeft(double stamp, int period) {
    return std::max(0.0, period - (GameClock() - stamp));
}

/// Items that were long in the making are not sold with one slip of the finger.
bool AsksBeforeSelling(ItemType type) {
    return type == ItemType::TimedProducer || type == ItemType::RefillingProducer || type == ItemType::CobwebProducer ||
           type == ItemType::Recipe;
}

}  // namespace

void InfoDetailController::OnStart() {
    GlobalTimer::Instance().SubcribeITimer(*this);
}

void InfoDetailController::SetUpData(ItemRecord record) {
    if (const auto* cheats = CheatController::Instance(); cheats && record) cheats->inputField->SetText(record->ID);
    iid = std::move(record);
    // Changes together with iid, so the other methods test only iid before they read the row.
    idb = iid ? &BoardController::InPlay().RowOrBlank(iid->ID) : nullptr;
    ResetData();
}

void InfoDetailController::ReSetUpData(const ItemRecord& record) {
    if (record == iid) ResetData();
}

void InfoDetailController::ResetData() {
    countDownConfirm_ = 0;
    // The exchange empties coinSell_, so a sale is reported once however many redraws follow. A
    // sale that was undone has already emptied it and is not reported.
    if (const int coins = std::exchange(coinSell_, 0))
        FirebaseServiceController::EarnGold("coin_earn_item_sell", coins);
    HideButtons();
    UndoSell->SetActive(false);
    IntroduceText->SetActive(!iid);
    Info->SetActive(iid != nullptr);
    if (iid) ShowItem();
    // Tutorials point at the buttons straight away.
    Object().RebuildLayout();
}

void InfoDetailController::HideButtons() const {
    // Finds the buttons as the children of BtnSell's parent. One placed under another parent would
    // stay as it was.
    for (SceneObject* button : BtnSell->Parent()->Children()) button->SetActive(false);
}

void InfoDetailController::ShowItem() {
    const bool isKnown = !idb->ID.empty();
    icon->sprite = isKnown ? ResourceHelper::GetIconSprite(iid->ID) : ResourceHelper::QuestionMask();
    // An item of one level only, such as the piggy bank, has no level to speak of.
    txtLevel->Object().Parent()->SetActive(isKnown && (idb->HasNextLevel() || idb->ItemLevel > 1));
    txtLevel->SetKey("txt_item_level", idb->ItemLevel);
    txtInfoName->SetKey(isKnown ? "name_" + iid->ID : "txt_unknown_item");
    // An unknown item leaves here with all its buttons still hidden, as its blank row has no
    // prices or periods to offer.
    if (!isKnown) return txtInfoDes->SetText({});

    Description description{"des_" + iid->ID};
    switch (iid->ITEM_STATUS) {
        case ITEM_STATUS::DOUBLE_BUBBLE: OfferForBubble(description); break;
        case ITEM_STATUS::COBWEBBED: OfferForCobweb(description); break;
        default: OfferForFreeItem(description); break;
    }
    // Captures keys instead of finished text, so each reading of the source translates them anew.
    // The list is not empty: it starts with the item's own key, and the one place that replaces it
    // puts another key in.
    txtInfoDes->SetSource([description] {
        std::string text = Translate(description.front());
        for (std::size_t i = 1; i < description.size(); ++i) text += "\n" + Translate(description[i]);
        return text;
    });
    // Comes after the offers, so that times and prices are right at once and not only from the
    // next tick.
    ShowCountdowns();
}

void InfoDetailController::OfferForBubble(Description& description) {
    description.emplace_back("txt_info_bubble");
    // Kept as well as shown, because OnBtnUnlockClick charges this field.
    unlockCost_ = BubblePrice(*idb);
    txtUnlockCost->SetText(std::to_string(unlockCost_));
    BtnInfoDetail->SetActive(true);
    btnUnlock->SetActive(true);
    btnUnlockBubbleAds->SetActive(OffersBubbleVideo(*idb));
}

void InfoDetailController::OfferForCobweb(Description& description) {
    description.insert(description.end(), {"txt_info_cowebb", "txt_info_cowebb_can_merge"});
    unlockCost_ = CobwebPrice(*idb);
    txtUnlockCost->SetText(std::to_string(unlockCost_));
    txtbtnUnlockCooldown->SetKey("txt_Unlock");
    btnUnlock->SetActive(!policy.teachesBeginner || ResourceHelper::IsDoneTask0_1_9());
}

void InfoDetailController::OfferForFreeItem(Description& description) {
    BtnInfoDetail->SetActive(true);
    OfferSale();
    const bool isChest = idb->ItemType == ItemType::Chest;
    if ((idb->CanDropItem() || isChest) && iid->CurrentItemCandrop > 0) description.emplace_back("txt_info_can_drop");
    if (AwaitsRecharge(*iid, *idb)) description.emplace_back("txt_info_recharge");

    if (isChest && iid->UnlockStart == UnlockState::Locked) {
        // One chest unlocks at a time, and an empty CurrentUnlockChest means that the turn is
        // free.
        const bool isItsTurn = DataController::Instance().GetGameData().CurrentUnlockChest.empty();
        // Replaces the lines gathered so far, the item's own description included. The line about
        // merging is still added below.
        if (!isItsTurn) description = {"txt_info_open_1_chest"};
        BtnOpenChest->SetActive(isItsTurn);
        // The period is in seconds: 1800 reads as 30 minutes.
        txtOpenTime->SetKey("txt_open_minutes", idb->StackRecharge / kSecondsPerMinute);
    }
    OfferSpeedUp();
    description.emplace_back(idb->HasNextLevel() ? "txt_info_can_merge" : "txt_info_cannot_merge");
}

void InfoDetailController::OfferSale() const {
    // A price of zero marks an item that cannot be sold.
    if (idb->SellPrice == 0 || !ResourceHelper::IsDoneTask0_1_9()) return;
    txtSellPreice->SetText(std::to_string(idb->SellPrice));
    txtSellPreice1->SetText(std::to_string(idb->SellPrice));
    (AsksBeforeSelling(idb->ItemType) ? BtnSell : BtnSell2)->SetActive(true);
}

void InfoDetailController::OfferSpeedUp() {
    const bool awaitsSubType = AwaitsSubTypeRecharge(*iid, *idb);
    const bool recharges = awaitsSubType || AwaitsRecharge(*iid, *idb);
    // An unlocking chest gets this button too, though it does not count as recharging.
    BtnSpeedUp->SetActive((recharges || IsUnlocking(*iid, *idb)) && ResourceHelper::IsDoneTask0_1_4());
    if (IsUnlocking(*iid, *idb) && IsBlueChestLesson()) {
        constexpr int kLessonPrice = 5;
        // The row is changed and not cost_, because ShowCountdowns works the cost out again from
        // SpeedUpCost on each tick.
        if (auto* row = DataController::Instance().ItemDataBases.FindToChange(iid->ID)) row->SpeedUpCost = kLessonPrice;
    }
    // An unlocking chest stops here: it is offered no video, and ShowCountdowns gives it its title
    // and price.
    if (!recharges) return;

    txtBtnSpeedUpTitle->SetKey(awaitsSubType ? "txt_Speed_Up" : "txt_Recharge");
    canShowAds_ = policy.needsLoadedVideo ? Ads().CanShowAds(AdPlacement::ItemRecharge, false)
                                          : Ads().HaveRemainQuota(AdPlacement::ItemRecharge, false);
    BtnSpeedUpAds->SetActive(canShowAds_);
    if (awaitsSubType) {
        const double left = SecondsLeft(iid->SubTypeDropTimeStamp, idb->SubTypeRecharge);
        // If the main stock is recharging as well, ShowCountdowns replaces this cost with the one
        // for that stock.
        SetCost(SpeedUpPrice(left, idb->SubTypeRecharge, idb->SpeedUpCost));
    }
}

void InfoDetailController::SetCost(int cost) {
    cost_ = cost;
    txtSpeedUpCost->SetText(std::to_string(cost));
}

void InfoDetailController::OnTick() {
    if (!iid) return;
    ShowCountdowns();
    // Zero means that no question is open. From 5, the ticks show 4, 3, 2, 1 and 0, and at 0 the
    // redraw takes the question back and restores the usual buttons.
    if (countDownConfirm_ == 0) return;
    --countDownConfirm_;
    ShowSellCountdown();
    if (countDownConfirm_ == 0) ResetData();
}

void InfoDetailController::ShowCountdowns() {
    if (iid->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) {
        txtbtnUnlockCooldown->SetText(ToolHelper::GetTextTime(SecondsLeft(iid->BubbleTimeStamp, kBubbleSeconds), true));
    }
    // The same stamp serves a chest's unlocking and the recharge of a stock, so one remainder does
    // for both.
    const double left = SecondsLeft(iid->DropItemTimeStamp, idb->StackRecharge);
    const bool isUnlocking = IsUnlocking(*iid, *idb);
    if (isUnlocking) txtBtnSpeedUpTitle->SetText(ToolHelper::GetTextTimeLarge(left, true));
    // Renewed on each tick, so a click pays the price that is on show.
    if (isUnlocking || AwaitsRecharge(*iid, *idb)) SetCost(SpeedUpPrice(left, idb->StackRecharge, idb->SpeedUpCost));
    DoCheckSpeedUpAds();
}

void InfoDetailController::DoCheckSpeedUpAds() const {
    // A reference, so the correction below is written into the game data itself. With a clock of
    // 100 and a stamp of 160, a wait of 30 seconds would read 90; after the correction it reads
    // 30.
    double& watched = DataController::Instance().GetGameData().AdsSpeedUpTimeStamp;
    // A clock that was set back would stretch the wait by as much; the wait then starts again from now.
    watched = std::min(watched, GameClock());
    const double left = SecondsLeft(watched, policy.videoCooldown);
    ButtonSpeedUpAds->SetInteractable(left <= 0);
    if (left > 0) {
        gaiBtnSpeedUpAds->DoGray();
        txtSpeedUpAdsCooldown->SetText(ToolHelper::GetTextTime(left, true));
    } else {
        gaiBtnSpeedUpAds->UndoGray();
        txtSpeedUpAdsCooldown->SetKey("txt_Speed_Up");
    }
}

void InfoDetailController::ShowSellCountdown() const {
    // The number is copied into the source, so the text changes only when this method runs again.
    txtBtnSellConfirmCooldown->SetSource(
        [seconds = countDownConfirm_] { return fmt::format("{} ({}s)", Translate("txt_Yes"), seconds); });
}

}  // namespace dwellmix
