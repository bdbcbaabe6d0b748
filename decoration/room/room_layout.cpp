/*
 * Turns a plan into the scene objects of a room and wires them to each slot's controller. Each
 * slot is put together in turn: its picture with outline and wipe, its sparks, then its buttons,
 * all under the scenery; its two panels go beside the scenery, under the root. The helpers fill
 * the controller's references as they go, and later steps use them.
 */
#include "decoration/room/room_layout.h"

#include <fmt/core.h>

#include "decoration/room/moving_mask_transaction_effect.h"
#include "decoration/room/outline.h"
#include "decoration/room/slot_panels_layout.h"
#include "foundation/widgets/kit.h"
#include "platform/bundle.h"
#include "platform/scene/animator.h"

namespace dwellmix {
namespace {

using kit::Material;
using enum Clip::Property;

/// Keeps a slot's buttons and sparks in front of the furniture that stands before it.
constexpr int kAboveFurniture = layer::kRoom + 1;

Placement Over(const Rect& box) {
    return {box.Centre(), box.Size()};
}

// Needs ImgItem to be set, because the slot's own picture is the new image; when the wipe ends,
// nothing has to be copied back. Mask and old picture are both fixed in size and anchored on the
// right, so narrowing the mask cuts the old picture from the left instead of squeezing it.
void AddWipe(ItemDecoController& slot, SceneObject& item) {
    const Vec2 size = item.Size();
    SceneObject& wipe = item.AddChild("Wipe", Placement::Fill());
    auto& effect = wipe.Add<MovingMaskTransactionEffect>();
    effect.EndPos = size.x;
    effect.NewImage = slot.ImgItem;
    const Placement atRight{.size = size, .anchor = anchor::Right, .pivot = {1, 0.5F}};
    SceneObject& mask = wipe.AddChild("Mask", atRight);
    mask.clipsChildren = true;
    effect.RectTransformMask = mask;
    effect.OldImage = mask.AddChild("Old", atRight).Add<Image>();
    wipe.SetActive(false);
    slot.mmte = effect;
}

void AddPicture(ItemDecoController& slot, const SlotPlan& plan) {
    Placement standing = Over(plan.picture);
    // Moves the pivot to the bottom edge without moving the picture, so the pop-in grows upwards
    // from where the furniture stands. A box from y 60 to 140 was placed by its centre, 100, and
    // is now placed by its bottom, 60.
    standing.pivot.y = 0;
    standing.at.y = plan.picture.min.y;
    SceneObject& item = slot.Object().AddChild("Item", standing);
    slot.aniItem = item.Add<Animator>().AddState(
        ItemDecoController::kPopIn,
        {0.5F, {{"", Scale, {{0, 0.6F}, {0.5F, 1, Ease::OutBack}}}, {"", Alpha, {{0, 0}, {0.15F, 1}}}}});

    // Added before the picture to lie behind it, and larger by the same width that OutlineAround
    // adds, so the rim lines up with the picture at the same scale.
    SceneObject& outline = item.AddChild("Outline", Placement::Fill(Insets::All(-kOutlineWidth)));
    slot.imgOutline = outline.Add<Image>();
    kit::Twinkle(outline, Placement::Fill()).Object().sortingOrder = kAboveFurniture;
    outline.Add<Animator>().AddState("Light", {0.2F, {{"", Alpha, {{0.05F, 0}, {0.2F, 1}}}}}).entryState = "Light";
    outline.SetActive(false);
    slot.ImgItem = item.AddChild("Picture", Placement::Fill()).Add<Image>();
    AddWipe(slot, item);
}

void AddSparks(ItemDecoController& slot, const SlotPlan& plan) {
    SceneObject& sparks = slot.Object().AddChild("Sparks", Over(plan.touch));
    sparks.sortingOrder = kAboveFurniture;
    sparks.Add<ParticleEmitter>(ParticleOptions{
        .sprite = kit::Art("sparkle"), .burst = 28, .lifetime = {0.3F, 0.4F}, .speed = {80, 280}, .size = {40, 88}});
    sparks.SetActive(false);
    slot.UnlockSuccessEffect = sparks;
}

void AddButtons(ItemDecoController& slot, const SlotPlan& plan) {
    slot.BtnSelect = slot.Object().AddChild("Select", Over(plan.touch));
    slot.BtnSelect->Add<Button>().OnClick(slot, &ItemDecoController::OnItemCLick);
    // A sibling of the mode button rather than its child, or it would be hidden and scaled along
    // with it.
    slot.DesignAnchor = slot.Object().AddChild("DesignAnchor", {.at = plan.button});
    slot.DesignAnchor->sortingOrder = kAboveFurniture;

    SceneObject& holder = slot.Object().AddChild("ModeButton", {.at = plan.button});
    holder.sortingOrder = kAboveFurniture;
    holder.SetActive(false);
    auto& animator = holder.Add<Animator>();
    animator.AddState(ItemDecoController::kButtonOn, {0.3F, {{"", Scale, {{0, 0.1F}, {0.3F, 1, Ease::OutBack}}}}});
    animator.AddState(ItemDecoController::kButtonOff, {0.2F, {{"", Scale, {{0, 1}, {0.2F, 0, Ease::InBack}}}}});
    animator.entryState = ItemDecoController::kButtonOn;
    slot.aniChangeFurnitureBtn = animator;

    // Both buttons sit at the same place in the holder and call the same handler; the holder's
    // animation scales whichever is shown.
    const auto add = [&](const char* name, Material material, const char* glyph) -> SceneObject& {
        return kit::RoundButton(holder, name, material, glyph, {})
            .OnClick(slot, &ItemDecoController::OnChangeItemChangeFurnitureUI)
            .Object();
    };
    slot.btnLock = add("Lock", Material::Walnut, "icon_lock");
    slot.btnChange = add("Change", Material::Gold, "glyph_swap");
}

}  // namespace

DecoRoomController& BuildRoom(SceneObject& parent, const RoomPlan& plan, const IBundle& bundle) {
    SceneObject& root = parent.AddChild(fmt::format("{}_{}", plan.room.house, plan.room.room), Placement::Fill());
    auto& room = root.Add<DecoRoomController>();
    room.RoomID = plan.room.Text();
    room.ConpleteDefault = plan.completeDefault;
    room.CompleteOrderShowing = plan.completeOrderShowing;
    room.Scenery = root.AddChild("Scenery", Placement::Fill());
    kit::Backdrop(*room.Scenery, bundle.FindSprite(plan.background));

    for (const SlotPlan& slotPlan : plan.slots) {
        auto& slot = room.Scenery->AddChild(slotPlan.id).Add<ItemDecoController>();
        // Must be set before the panels are added: their style names and icons are looked up by
        // this ID.
        slot.ID = slotPlan.id;
        slot.HasTransactionEffect = slotPlan.hasTransactionEffect;
        slot.HasDefaultImage = slotPlan.hasDefaultImage;
        AddPicture(slot, slotPlan);
        AddSparks(slot, slotPlan);
        AddButtons(slot, slotPlan);
        AddStylePicker(root, slot);
        AddUnlockPanel(root, slot, bundle);
    }
    // Rooms are built behind a transition.
    kit::RevealInTurn(room.Scenery->Children());
    return room;
}

}  // namespace dwellmix
