// One furniture slot of a room: its picture, its style picker or unlock panel, and its change effects.
#pragma once

#include <string>

#include "foundation/records/deco_catalogue.h"
#include "foundation/widgets/base_panel.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/image.h"

namespace dwellmix {

class AnimatedPopup;
class Animator;
class MovingMaskTransactionEffect;
class StylePicker;
class Text;

enum class ItemDecoControllerState { llock, canUnlock, unlockPanel, confirmPanel, ignore };

class ItemDecoController : public BasePanel {
public:
    /// The states of `aniChangeFurnitureBtn` and of `aniItem`.
    static constexpr char kButtonOn[] = "RoomItemDecoChangeFurnitureBtn";
    static constexpr char kButtonOff[] = "RoomItemDecoChangeFurnitureBtnOff";
    static constexpr char kPopIn[] = "RoomItemComplete1";

    std::string ID;
    ItemDecoControllerState idcState = ItemDecoControllerState::ignore;
    /// A change of style is wiped in; otherwise it pops.
    bool HasTransactionEffect = false;
    /// The slot shows a picture while it is still locked.
    bool HasDefaultImage = false;

    Ref<Image> ImgItem;
    /// Around the picture while its picker is open.
    Ref<Image> imgOutline;
    Ref<Animator> aniItem;
    Ref<MovingMaskTransactionEffect> mmte;
    Ref<SceneObject> UnlockSuccessEffect;
    Ref<SceneObject> BtnSelect;
    /// Holds `btnLock` and `btnChange`. Shown or not, it is where a task's items fly to and its rewards come from.
    Ref<Animator> aniChangeFurnitureBtn;
    Ref<SceneObject> btnLock;
    Ref<SceneObject> btnChange;
    /// For the tasks' design button: at `btnLock`, always shown, and above all the furniture.
    Ref<SceneObject> DesignAnchor;
    Ref<StylePicker> goPanelSelectItem;
    Ref<AnimatedPopup> goPanelUnlock;
    Ref<Text> txtNmae;
    Ref<Text> txtCost;
    Ref<SceneObject> goCoin;
    Ref<SceneObject> goGem;

    /// Shows the slot as it is saved.
    void SetUpData(FurnitureItem item);
    /// Unlocks, shows and saves a style, counted from 0.
    void UnlockStyle(int Style);

    void OnItemCLick();
    /// Opens the unlock panel, or closes it.
    void OnBtnUnlockClick();
    void ShowPanelSelectItem();
    /// An unlocked style is saved at once, so cancelling keeps it too.
    void OnPSIItemCLick(int Index);
    void OnBtnConfirmClick();
    void OnCancelPanelSelectItemClick() { OnHide(); }
    void OnHide() override;
    void DoChangeStyle();
    /// Both grant the extra style, which no button offers.
    void OnEarnReward();
    void OnUseGemUnlock() { OnEarnReward(); }

    void SetUpdataChangeFurniture(float delay);
    void HideChangeFurniture(float delay);
    /// Another slot was chosen.
    void HideChangeFurniture2();
    void OnChangeItemChangeFurnitureUI();
    void ActiveaniChangeFurnitureBtn(bool active);

    /// The slot's share of the room's complete-room sequence.
    void PrepareCompleteAnimation(bool showsDefault);
    void DoCompleteAnimation();

private:
    void Refresh() { SetUpData(furnitureItem); }
    void ShowStatus(int status);
    void OpenPicker();
    void Confirm();
    void LeavePicker();
    void PlayChangeEffect();
    void WipeThenEnd();
    void EndSelection();
    /// Plays the mode's button out, in the place of whatever it was about to do.
    Sequence DismissButton(float delay);

    FurnitureItem furnitureItem;
    /// The furniture has been placed.
    bool isUnlock = false;
    bool IsOnChangeItemChangeFurnitureUI = false;
    /// What was shown before the picker opened or the style changed.
    Sprite OldSprite;
    Tween ChangeImgColor;
    Tween buttonStep_;
};

}  // namespace dwellmix
