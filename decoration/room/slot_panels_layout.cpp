/*
 * Builds the style tray and the unlock popup, and connects their buttons to the slot's handlers.
 * Each builder leaves references to its parts on the slot or the picker, through which they are
 * reached later. The buttons hold on to the slot, so it must live as long as its panels.
 */
#include "decoration/room/slot_panels_layout.h"

#include "decoration/room/style_picker.h"
#include "foundation/widgets/kit.h"
#include "platform/scene/animator.h"

namespace dwellmix {
namespace {

using kit::Material;

// Heights of the tray's centre above the bottom of the screen. It is 272 tall, so at -160 its top
// edge is at -24, out of sight.
constexpr float kTrayShown = 140, kTrayHidden = -160;
constexpr float kCardPitch = 226;

StylePicker::Card AddCard(SceneObject& tray, ItemDecoController& slot, int style) {
    // Centres a row of three: styles 0, 1 and 2 land at -226, 0 and 226, which leaves 14 pixels
    // between cards 212 wide. The object's name counts from 1.
    const Placement place{.at = {kCardPitch * float(style - 1), 3}, .size = {212, 196}};
    SceneObject& card = kit::Plate(tray, fmt::format("Style{}", style + 1), "well", place).Object();
    card.Add<Button>().OnClick(slot, [&slot, style] { slot.OnPSIItemCLick(style); });

    SceneObject& locked = kit::Plate(card, "Locked", "well_locked", Placement::Fill()).Object();
    SceneObject& picked = kit::Plate(card, "Picked", "well_picked", Placement::Fill(Insets::All(-4))).Object();
    Image& icon = kit::Icon(card, "Icon", {}, {.at = {0, 16}, .size = {156, 156}});
    // The key is made once and kept in the source; a style without a translated name shows an
    // empty label.
    kit::Label(card, "Name", kit::Ink(23), {{0, 26}, {184, 32}, anchor::Bottom})
        .SetSource([key = fmt::format("NAME_{}_{}", slot.ID, style + 1)] { return TranslateOr(key, ""); });

    // Keeps the icon, which is added after the plates, from covering the lock or the tick.
    const int aboveCards = layer::kPopup + 1;
    kit::Icon(locked, "Lock", "icon_lock", {{-30, -34}, {60, 60}, anchor::TopRight}).Object().sortingOrder = aboveCards;
    kit::Icon(picked, "Tick", "mark_done", {{-20, -16}, {54, 54}, anchor::TopRight}).Object().sortingOrder = aboveCards;
    // In the order of Card's fields, picked before locked. Both have the same type, so a swap
    // would compile and mix up tick and lock.
    return {icon, picked, locked};
}

}  // namespace

void AddStylePicker(SceneObject& parent, ItemDecoController& slot) {
    SceneObject& root = kit::Layer(parent, "StylePicker", layer::kPopup);
    root.SetTakesPointer(true);
    root.SetActive(false);
    auto& picker = root.Add<StylePicker>();
    slot.goPanelSelectItem = picker;

    SceneObject& tray = kit::Plate(root, "Tray", "tray", {{0, kTrayShown}, {1010, 272}, anchor::Bottom}).Object();
    picker.tray = tray;
    for (int style = 0; style < kStyleCount; ++style) picker.cards[style] = AddCard(tray, slot, style);
    kit::RoundButton(tray, "Cancel", Material::Coral, "glyph_cross", {{100, 2}, {}, anchor::Left})
        .OnClick(slot, &ItemDecoController::OnCancelPanelSelectItemClick);
    kit::RoundButton(tray, "Confirm", Material::Leaf, "glyph_tick", {{-100, 2}, {}, anchor::Right})
        .OnClick(slot, &ItemDecoController::OnBtnConfirmClick);

    const auto slide = [](float from, float to, Ease ease) {
        // The path must match the name given to the tray above.
        return Clip{0.28F, {{"Tray", Clip::Property::Y, {{0, from}, {0.28F, to, ease}}}}};
    };
    root.Add<Animator>()
        .AddState(StylePicker::kOn, slide(kTrayHidden, kTrayShown, Ease::OutBack))
        .AddState(StylePicker::kOff, slide(kTrayShown, kTrayHidden, Ease::InQuad));
}

void AddUnlockPanel(SceneObject& parent, ItemDecoController& slot, const IBundle& room) {
    const auto popup = kit::Popup(parent, "UnlockPanel", {}, {900, 620});
    popup.close.OnClick(slot, &ItemDecoController::OnHide);
    slot.goPanelUnlock = popup.view;
    slot.txtNmae = popup.title;

    SceneObject& well = kit::Plate(popup.body, "Well", "well_mint", {.at = {0, 76}, .size = {340, 270}}).Object();
    // The first style's icon stands for the furniture, and is set once, here.
    kit::Icon(well, "Furniture", {}, {.at = {0, 6}, .size = {230, 230}}).sprite = StyleIcon(room, slot.ID, 0);
    kit::Icon(well, "Lock", "icon_lock", {{-14, -16}, {96, 96}, anchor::TopRight});

    SceneObject& cost = kit::Row(popup.body, "Cost", {.at = {0, -104}}, 10);
    slot.goCoin = kit::Icon(cost, "Coin", "icon_coin", {.size = {60, 60}}).Object();
    slot.goGem = kit::Icon(cost, "Gem", "icon_gem", {.size = {60, 60}}).Object();
    slot.txtCost = kit::RowLabel(cost, "Amount", kit::Ink(38), 240);
    kit::Label(popup.body, "Hint", kit::Note(30), {.at = {0, -180}, .size = {740, 80}}, "txt_furniture_locked");
}

}  // namespace dwellmix
