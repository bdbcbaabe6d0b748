// The chain panel of an event, which for a product shows its recipe instead.
#pragma once

#include "board/info/list_item_info_panel_controller.h"
#include "events/data/recipes.h"

namespace dwellmix {

class EventListItemInfoPanelController : public ListItemInfoPanelController {
public:
    struct Ingredient {
        Ref<SceneObject> holder;
        Ref<Image> icon;
        Ref<Text> txtIngredientName;
    };

    /// Takes turns with `Normal`.
    Ref<SceneObject> Receipts;
    std::vector<Ingredient> Slots;
    /// What the ingredients turn the recipe item into, and what comes out of that.
    Ref<Image> Target, Final;
    Ref<Text> txtCakeName;

    void OnShow(const std::string& id) override;
    void ShowListSlotItremRequired(const std::string& id, int slot) override;
    /// Lists the ingredients of all the product's recipes in one row.
    void OnSelectReceipt() const;

private:
    void ShowRecipeView(bool shown) const;

    std::vector<ItemType8Receipt> receipt_;
};

}  // namespace dwellmix
