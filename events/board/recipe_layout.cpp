/*
 * Builds the widgets that recipes need: a row of slots in the info bar, and a view of ingredients,
 * target and product in the chain panel. Each builder stores its widgets in the members of the
 * controller it is given, for that controller to fill later, and leaves its view inactive. The
 * views hang on bar.Info and on the parent of panel.Normal, so those must exist first.
 */
#include "events/board/recipe_layout.h"

#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

using kit::Material;

constexpr float kSlotSize = 98;
constexpr float kSlotGap = 40;
// This is half a gap more than the slots and the gaps between them take up. Three slots, for
// example, would give 3 * 138 - 20 = 394, while the slots and their two gaps need 374.
constexpr float kSlotsWidth = kRecipeSlots * (kSlotSize + kSlotGap) - kSlotGap / 2;
// Measured from the centre of a slot, whose edge is 49 away, so it lies near the top right corner.
// The info mark and the remove button both sit here and overlap if shown together.
constexpr Vec2 kSlotCorner{42, 34};

/// Enough for two recipes that lead to one product.
constexpr int kIngredientSlots = 2 * kRecipeSlots;
constexpr float kIngredientSize = 164;
constexpr float kIngredientGap = 58;
constexpr float kCardHeight = 440;

/// In the gap to the left of a well.
void Plus(SceneObject& holder, Vec2 at, float size) {
    kit::Label(holder, "Plus", kit::Ink(size), {.at = at}).SetText("+");
}

EventInfoDetailController::SlotView BuildSlot(EventInfoDetailController& bar, SceneObject& row, int slot) {
    SceneObject& holder = row.AddChild("Slot" + std::to_string(slot), {.size = Vec2{kSlotSize}});
    // The x is -(98 + 40) / 2 = -69, which is 20 beyond the slot's left edge at -49 and so the
    // middle of the gap. The first slot has nothing before it to add to.
    if (slot > 0) Plus(holder, {-(kSlotSize + kSlotGap) / 2, -8}, 40);
    SceneObject& well = kit::Plate(holder, "BtnSlotInfo", "well", {.size = Vec2{kSlotSize}}).Object();
    kit::Clickable(well).OnClick(bar, [&bar, slot] { bar.OnBtnInfoSlotClick(slot); });
    SceneObject& filled = kit::Plate(well, "Filled", "well_done", Placement::Fill()).Object();
    Image& icon = kit::Icon(well, "Icon", {}, {.size = {88, 88}});

    SceneObject& wanted = kit::Icon(well, "Wanted", "round_sky", {kSlotCorner, {40, 40}}).Object();
    kit::Icon(wanted, "Glyph", "glyph_info", {{0, 1}, {24, 24}});
    Button& remove = kit::RoundButton(holder, "BtnRemoveSlot", Material::Coral, "glyph_cross", {kSlotCorner, {50, 50}});
    remove.OnClick(bar, [&bar, slot] { bar.OnBtnRemoveSlotClick(slot); });

    SceneObject& sparks = holder.AddChild("SpawnEffect");
    sparks.Add<ParticleEmitter>(
        ParticleOptions{.sprite = kit::Art("sparkle"), .burst = 10, .lifetime = {0.35F, 0.5F}, .speed = {130, 220}});
    // It stays inactive so that the burst does not go off while the bar is being built.
    sparks.SetActive(false);
    // The values are matched to the fields of SlotView by position. Several of them are scene
    // objects, so two in the wrong order would still compile.
    return {holder, icon, wanted, filled, sparks, remove.Object()};
}

EventListItemInfoPanelController::Ingredient BuildIngredient(SceneObject& row, int index) {
    SceneObject& holder = row.AddChild("Ingredient" + std::to_string(index), {.size = {kIngredientSize, 270}});
    constexpr float kRise = 46;
    // Here the x is -(164 + 58) / 2 = -111, the middle of the gap, and kRise keeps the plus level
    // with the wells.
    if (index > 0) Plus(holder, {-(kIngredientSize + kIngredientGap) / 2, kRise}, 64);
    SceneObject& well = kit::Plate(holder, "Well", "well", {{0, kRise}, Vec2{kIngredientSize}}).Object();
    // The well's lower edge is at 46 - 82 = -36 and the name's upper edge at -82 + 38 = -44, which
    // leaves 8 between them.
    return {holder, kit::Icon(well, "Icon", {}, {.size = {140, 140}}),
            kit::Label(holder, "Name", kit::Note(28), {{0, -82}, {kIngredientSize + 40, 76}})};
}

}  // namespace

void BuildRecipeSlots(EventInfoDetailController& bar) {
    SceneObject& view = bar.Info->AddChild("Type8Info", Placement::Fill());
    bar.Type8Info = view;
    // Both texts are inset by the width of the slot row, so a change in the size or number of
    // slots carries over to them.
    bar.txtRecipeName =
        kit::Label(view, "Name", kit::Ink(34, TextAlign::Left), Placement::Fill({0, 2, kSlotsWidth + 16, 56}));
    bar.txtRecipeDes =
        kit::Label(view, "Text", kit::Note(23, TextAlign::Left), Placement::Fill({0, 46, kSlotsWidth + 16, 2}));

    SceneObject& row =
        kit::Row(view, "Slots", {{-20, 0}, {kSlotsWidth, kSlotSize}, anchor::Right, {1, 0.5F}}, kSlotGap, 1);
    for (int slot = 0; slot < kRecipeSlots; ++slot) bar.slots[slot] = BuildSlot(bar, row, slot);
    view.SetActive(false);
}

void BuildRecipeView(EventListItemInfoPanelController& panel) {
    // The view is a sibling of Normal and not its child, so that it can be shown while Normal is
    // hidden.
    SceneObject& view = panel.Normal->Parent()->AddChild("Receipts", Placement::Fill());
    panel.Receipts = view;
    // The shared centre line of the card, the way and the product, at -14 - 220 = -234. It puts
    // the upper edge of both cards 14 below the top of the view.
    constexpr float kTop = -14 - kCardHeight / 2;

    SceneObject& card =
        kit::Plate(view, "Ingredients", "card", {{0, kTop}, {700, kCardHeight}, anchor::TopLeft, {0, 0.5F}}).Object();
    kit::Label(card, "Heading", kit::Ink(36), {{0, -52}, {620, 50}, anchor::Top}, "txt_recipe_ingredients");
    ScrollView& list = kit::ScrollRow(card, "List", Placement::Fill({16, 110, 16, 40}), kIngredientGap);
    list.centreShortContent = true;
    // All the widgets are made up front, so the row can show no more ingredients than this. They
    // are appended, so a second call for the same panel would add a second set.
    for (int index = 0; index < kIngredientSlots; ++index)
        panel.Slots.push_back(BuildIngredient(list.Content(), index));

    // The ingredients card is 700 wide, so the 140 wide target icon spans 715 to 855, just to the
    // right of it.
    SceneObject& way = view.AddChild("Way", {.at = {785, kTop}, .anchor = anchor::TopLeft});
    panel.Target = kit::Icon(way, "Target", {}, {{0, 56}, {140, 140}});
    kit::Icon(way, "Arrow", "chain_arrow", {{0, -56}, {64, 64}});

    SceneObject& prize =
        kit::Plate(view, "Product", "card_gold", {{0, kTop}, {330, kCardHeight}, anchor::TopRight, {1, 0.5F}}).Object();
    kit::Rays(prize, {{0, 44}, {310, 310}});
    panel.Final = kit::Icon(prize, "Final", {}, {{0, 44}, {210, 210}});
    kit::Twinkle(prize, {{0, 44}, {240, 240}});
    panel.txtCakeName = kit::Label(prize, "Name", kit::Ink(36), {{0, 84}, {280, 90}, anchor::Bottom});
    view.SetActive(false);
}

}  // namespace dwellmix
