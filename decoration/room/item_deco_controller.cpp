/*
 * Runs one furniture slot: its saved style, its unlock panel and style picker, and its button in
 * the change-furniture mode. Opening the picker sets the shared IsSelect1 and keeps the current
 * picture in OldSprite. Choosing a style shows and saves it, Confirm or OnHide closes the picker,
 * and EndSelection clears both again once any wipe is over. OldSprite must be taken before the
 * picture changes, because the effects play only when the two differ.
 */
#include "decoration/room/item_deco_controller.h"

#include "decoration/deco_controller.h"
#include "decoration/room/moving_mask_transaction_effect.h"
#include "decoration/room/outline.h"
#include "decoration/room/style_picker.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/ports.h"
#include "platform/scene/animator.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

constexpr float kPickerLeavesSeconds = 0.3F;
constexpr float kButtonLeavesSeconds = 0.3F;
constexpr float kUnlockPanelLeavesSeconds = 0.2F;
constexpr float kEffectStartSeconds = 0.4F;
constexpr float kEffectEndSeconds = 0.8F;
constexpr float kPulseSeconds = 0.5F;
constexpr Colour kPulseShade{0.78F, 0.78F, 0.78F, 1};
constexpr int kCostInCoins = 0, kCostInGems = 1;

DecoController& Deco() {
    return *DecoController::Instance();
}

void PlaySound(const char* clip) {
    AudioController::Instance().PlaySoundGamePlay(clip);
}

}  // namespace

void ItemDecoController::SetUpData(FurnitureItem item) {
    furnitureItem = std::move(item);
    const int status = Deco().GetFurnitureStatus(ID);
    isUnlock = status != kFurnitureNotPlaced;
    idcState = ItemDecoControllerState::ignore;
    BtnSelect->SetActive(isUnlock);
    ShowStatus(status);
    if (isUnlock) return;

    const std::string& earlier = furnitureItem.UnlockCondition;
    if (earlier.empty() || earlier == "None" || Deco().GetFurnitureStatus(earlier) != kFurnitureNotPlaced) {
        idcState = ItemDecoControllerState::llock;
    }
    // The cost's key is the currency and its value the amount: key 1 with value 50 shows the gem
    // and "50". Any other key than 0 or 1 shows neither icon.
    goCoin->SetActive(furnitureItem.UnlockCost.GetKeyToInt() == kCostInCoins);
    goGem->SetActive(furnitureItem.UnlockCost.GetKeyToInt() == kCostInGems);
    txtCost->SetText(std::to_string(furnitureItem.UnlockCost.GetValueToInt()));
}

void ItemDecoController::ShowStatus(int status) {
    const bool shown = status != kFurnitureNotPlaced || HasDefaultImage;
    // A slot with a default image asks for a picture even when nothing is placed; without one it
    // is left blank.
    Sprite picture = shown ? FurniturePicture(*Deco().currentRoomAb, ID, status) : nullptr;
    // The outline is made again only for a new picture. This has to come before the move below,
    // after which `picture` can no longer be read.
    if (picture != ImgItem->sprite) imgOutline->sprite = OutlineAround(picture);
    ImgItem->sprite = std::move(picture);
    goPanelSelectItem->Highlight(status);
}

void ItemDecoController::UnlockStyle(int Style) {
    // The order matters: the old picture is kept before it is replaced, and the style is unlocked
    // before OnPSIItemCLick, which turns locked styles away.
    OldSprite = ImgItem->sprite;
    Deco().GetFurnitureData(ID).UnlockStyle(Style);
    OnPSIItemCLick(Style);
    DoChangeStyle();
    Refresh();
    PlaySound("sfx_item_confirm");
}

void ItemDecoController::OnItemCLick() {
    if (Deco().IsSelect1) return;
    PlaySound("sfx_item_select");
    if (!isUnlock) return OnBtnUnlockClick();
    // The pulse has no end of its own. LeavePicker kills it and then restores the tint, which may
    // have stopped at any shade.
    ChangeImgColor = tween::Tint(*ImgItem, kPulseShade, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
    OpenPicker();
}

void ItemDecoController::OnBtnUnlockClick() {
    // A second press on a locked piece closes its panel again.
    if (goPanelUnlock->IsOpen()) return OnHide();
    goPanelUnlock->Show();
    OnShow(PanelType::ItemDecoController);
    idcState = ItemDecoControllerState::unlockPanel;
    txtNmae->SetKey("NAME_" + ID);
}

void ItemDecoController::OpenPicker() {
    Deco().IsSelect1 = true;
    Hud().HideAllMainMenuUI(false);
    ShowPanelSelectItem();
    // Taken once at opening, so the final choice is compared with the picture the player started
    // from and not with the last one tried.
    OldSprite = ImgItem->sprite;
}

void ItemDecoController::ShowPanelSelectItem() {
    goPanelSelectItem->Open(*Deco().currentRoomAb, Deco().GetFurnitureData(ID));
    imgOutline->Object().SetActive(true);
    OnShow(PanelType::ItemDecoController);
    idcState = ItemDecoControllerState::confirmPanel;
}

void ItemDecoController::OnPSIItemCLick(int Index) {
    if (!Deco().GetFurnitureData(ID).IsUnlockStyle(Index)) {
        return Hud().ShowInGameNotification(Translate("txt_item_decor_not_unlock"));
    }
    PlaySound("sfx_item_select");
    ShowStatus(Index);
    // The extra style is only previewed.
    if (Index >= 0 && Index <= kStyleCount) Deco().SetFurnitureStatus(ID, Index);
}

void ItemDecoController::OnBtnConfirmClick() {
    PlaySound("sfx_item_confirm");
    Confirm();
}

void ItemDecoController::Confirm() {
    // Redraws the slots from their saved status, which also drops an extra style that was
    // previewed but not earned. It does nothing while the mode is showing.
    Deco().dcr->ReSetItemDecoController();
    // Read before the slide begins, because the delayed step needs to know whether there was a
    // picker to leave.
    const bool wasOpen = goPanelSelectItem->IsOpen();
    goPanelSelectItem->SlideOut();
    tween::Delay(Object(), kPickerLeavesSeconds, [this, wasOpen] {
        if (wasOpen) LeavePicker();
        goPanelSelectItem->Object().SetActive(false);
        DoChangeStyle();
    });
    Ads().ShowInterstitial(InterstitialKind::Decor);
}

void ItemDecoController::OnHide() {
    if (goPanelUnlock->IsOpen()) {
        goPanelUnlock->Hide(kUnlockPanelLeavesSeconds);
        BasePanel::OnHide();
    } else if (goPanelSelectItem->IsOpen()) {
        // Unlike Confirm, this leaves the picker at once and ends with the wipe alone, without the
        // pop or the success effect.
        goPanelSelectItem->SlideOut();
        LeavePicker();
        tween::Delay(Object(), kPickerLeavesSeconds, [this] {
            goPanelSelectItem->Object().SetActive(false);
            WipeThenEnd();
        });
    }
}

void ItemDecoController::LeavePicker() {
    BasePanel::OnHide();
    Refresh();
    ChangeImgColor.Kill();
    ImgItem->tint = kWhite;
    imgOutline->Object().SetActive(false);
    Hud().ShowAllMainMenuUI(false);
}

void ItemDecoController::DoChangeStyle() {
    PlayChangeEffect();
    WipeThenEnd();
}

void ItemDecoController::PlayChangeEffect() {
    if (ImgItem->sprite == OldSprite) return;
    // A piece that has the wipe does not pop in as well. The success effect shows from 0.4 s to
    // 0.8 s in either case.
    if (!HasTransactionEffect) aniItem->Play(kPopIn);
    tween::Delay(Object(), kEffectStartSeconds, [this] { UnlockSuccessEffect->SetActive(true); });
    tween::Delay(Object(), kEffectEndSeconds, [this] { UnlockSuccessEffect->SetActive(false); });
}

void ItemDecoController::WipeThenEnd() {
    // Both paths must reach EndSelection; otherwise IsSelect1 would stay set and OnItemCLick would
    // ignore every press.
    if (!HasTransactionEffect || ImgItem->sprite == OldSprite) return EndSelection();
    mmte->StartAnimation(OldSprite, [this] { EndSelection(); });
}

void ItemDecoController::EndSelection() {
    Deco().IsSelect1 = false;
    OldSprite = nullptr;
    // Reading the flag also clears it, so the mode returns once, and only if the picker was opened
    // from it.
    if (std::exchange(IsOnChangeItemChangeFurnitureUI, false)) Deco().ShowChangeFurniture(false);
}

void ItemDecoController::OnEarnReward() {
    // Saved before Confirm, whose redraw reads the saved status.
    Deco().SetFurnitureStatus(ID, kExtraStyle);
    Confirm();
    Refresh();
    if (Deco().isChangingFurniture) SetUpdataChangeFurniture(0);
}

void ItemDecoController::SetUpdataChangeFurniture(float delay) {
    BtnSelect->SetActive(false);
    ActiveaniChangeFurnitureBtn(false);
    btnLock->SetActive(!isUnlock);
    btnChange->SetActive(isUnlock);
    // Stops a dismissal that is still running, which would otherwise hide the button after it has
    // come back.
    buttonStep_.Kill();
    buttonStep_ = tween::Delay(Object(), delay, [this] { ActiveaniChangeFurnitureBtn(true); });
}

void ItemDecoController::HideChangeFurniture(float delay) {
    // The refresh waits until the button has gone: a slot with a delay of 0.04 s refreshes after
    // 0.04 + 0.3 = 0.34 s.
    DismissButton(delay).AppendCallback([this] { Refresh(); });
}

void ItemDecoController::HideChangeFurniture2() {
    DismissButton(0);
}

Sequence ItemDecoController::DismissButton(float delay) {
    // A button on its way out takes no more presses. ActiveaniChangeFurnitureBtn lifts this again,
    // whether it shows or hides the button.
    aniChangeFurnitureBtn->Object().ignoresPointer = true;
    Sequence steps(Object());
    steps.AppendInterval(delay).AppendCallback([this] { aniChangeFurnitureBtn->Play(kButtonOff); });
    steps.AppendInterval(kButtonLeavesSeconds).AppendCallback([this] { ActiveaniChangeFurnitureBtn(false); });
    // Replaces and kills the previous step, so that only one at a time controls the button.
    std::exchange(buttonStep_, steps).Kill();
    return steps;
}

void ItemDecoController::OnChangeItemChangeFurnitureUI() {
    if (!isUnlock) return OnBtnUnlockClick();
    OpenPicker();
    IsOnChangeItemChangeFurnitureUI = true;
    // The picker takes the place of the mode's own controls, which return with the mode.
    Deco().goPanelChangeFurniture->Hide();
    Deco().dcr->HideChangeFurnitureItem2(ID);
    // The call above skipped this slot. Its button leaves without the refresh that
    // HideChangeFurniture would add, as the picker is now open.
    HideChangeFurniture2();
}

void ItemDecoController::ActiveaniChangeFurnitureBtn(bool active) {
    aniChangeFurnitureBtn->Object().ignoresPointer = false;
    aniChangeFurnitureBtn->Object().SetActive(active);
}

void ItemDecoController::PrepareCompleteAnimation(bool showsDefault) {
    // Keeping the starting picture in OldSprite lets DoCompleteAnimation see the saved picture as
    // a change and play its effect.
    OldSprite = showsDefault ? FurniturePicture(*Deco().currentRoomAb, ID, kFurnitureNotPlaced) : nullptr;
    ImgItem->sprite = OldSprite;
}

void ItemDecoController::DoCompleteAnimation() {
    ShowStatus(Deco().GetFurnitureStatus(ID));
    PlayChangeEffect();
    // With no starting picture there is nothing to wipe away. The callback is empty because no
    // selection is open that would have to end.
    if (HasTransactionEffect && OldSprite) mmte->StartAnimation(OldSprite, {});
}

}  // namespace dwellmix
