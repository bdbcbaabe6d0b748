// The bar under an event board. For a recipe item it shows the slots, from which ingredients can be taken back.
#pragma once

#include <array>

#include "board/info/info_detail_controller.h"
#include "events/data/recipes.h"

namespace dwellmix {

class EventInfoDetailController : public InfoDetailController {
public:
    struct SlotView {
        Ref<SceneObject> holder;
        Ref<Image> SlotsIcon;
        /// One shows while the slot is empty, the other while it is filled.
        Ref<SceneObject> goWanted, goFilled;
        Ref<SceneObject> SpawnEffect;
        Ref<SceneObject> BtnRemoveSlot;
    };

    /// The bar of the event board in play; there must be one.
    static EventInfoDetailController& InPlay();

    EventInfoDetailController();

    /// Takes the place of `ObjBackground`.
    Ref<SceneObject> Type8Info;
    Ref<Text> txtRecipeName, txtRecipeDes;
    std::array<SlotView, kRecipeSlots> slots;

    void ResetData() override;
    /// An empty id shows the slot as empty.
    void SetType8Slot(int slot, const std::string& id) const;
    /// The picture the table names for the empty slot, else that of the first item the slot takes.
    Sprite GetIconType8SlotDefault(int slot) const;
    void SetAnimationSpawnType8(int slot) const;

    /// The ingredient goes back to the board, or to the queue when that is full.
    void OnBtnRemoveSlotClick(int slot);
    void OnBtnInfoSlotClick(int slot) const;

private:
    void ShowRecipeItem() const;
    void ShowOven() const;

    /// Null unless a recipe item is shown.
    const ItemType8Config* itemType8Config_ = nullptr;
};

}  // namespace dwellmix
