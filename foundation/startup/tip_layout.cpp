/*
 * Builds the tip card from nested plates, an icon and a label, and hands the last two to a
 * TipController, together with the pictures its keys refer to.
 */
#include "foundation/startup/tip_layout.h"

#include "foundation/assets/resource_helper.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

/// The item that illustrates each tip, list by list.
constexpr const char* kTipItems[4][3] = {
    {"3_1_3", "1_2_4", "5_1_3"},
    {"7_1_2", "6_2_4", "20_4_3"},
    {"1_2_7", "23_6_1", "7_1_5"},
    {"20_4_2", "27_4_1", "36_4_3"},
};

}  // namespace

TipController& BuildTipCard(SceneObject& parent, Placement place) {
    // Overrides whatever size the caller gave; the rest of the placement stands.
    place.size = {1100, 180};
    SceneObject& card = kit::Plate(parent, "Tip", "card", place).Object();
    auto& tip = card.Add<TipController>();

    SceneObject& well = kit::Plate(card, "Well", "well", {{96, 2}, {132, 132}, anchor::Left}).Object();
    tip.tipImage = kit::Icon(well, "Picture", "", {.size = {112, 112}});
    tip.tipText = kit::Label(card, "Text", kit::Note(34, TextAlign::Left), Placement::Fill({190, 22, 40, 26}));
    // The order of the table is the numbering that tip keys use, counted from 0: "tip_1_2" shows
    // the item "20_4_3". Moving a row or an item changes which picture a tip gets.
    for (const auto& items : kTipItems) {
        auto& pictures = tip.listSprite.emplace_back();
        for (const char* id : items) pictures.push_back(ResourceHelper::GetIconSprite(id));
    }
    return tip;
}

}  // namespace dwellmix
