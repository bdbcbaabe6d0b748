/*
 * Builds the objects of a board item once and hands them to `ItemController` and
 * `EffectItemController`, which show, hide and move them later. The floor stands apart from the
 * layer that holds the halo, glows, body and marks. Only the body carries the animator, so the
 * marks keep still while the icon floats or wobbles. Parts that depend on the item's state start
 * hidden.
 */
#include "board/item/item_layout.h"

#include "board/item/item_effects_layout.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

using enum Clip::Property;

// Gives back the object instead of the image, so that a part can be built, hidden and stored in
// one expression.
SceneObject& Hidden(Image& image) {
    image.Object().SetActive(false);
    return image.Object();
}

Animator& AddMotions(SceneObject& body) {
    constexpr auto kLoop = Animator::Repeat::Loop;
    // Each track ends on the value it starts with, so the loop runs on without a jump.
    const Clip floating{
        2.4F, {{"", Y, {{0, -3}, {1.2F, 4}, {2.4F, -3}}}, {"", X, {{0, 0}, {0.6F, 2}, {1.8F, -2}, {2.4F, 0}}}}};
    // The last key is at 0.85 of 1.3 seconds, which leaves a rest of 0.45 between wobbles.
    const Clip wobbling{1.3F,
                        {{"", Scale, {{0, 1}, {0.2F, 1.14F}, {0.6F, 1.14F}, {0.85F, 1}}},
                         {"", Rotation, {{0.1F, 0}, {0.22F, 8}, {0.38F, -8}, {0.54F, 5}, {0.7F, 0}}}}};
    // Width and height work against each other, 1.06 against 0.93, so the icon seems to squash
    // rather than grow. After 0.8 seconds it rests for one more.
    const Clip breathing{1.8F,
                         {{"", ScaleX, {{0, 1}, {0.2F, 1.06F}, {0.42F, 0.96F}, {0.64F, 1.02F}, {0.8F, 1}}},
                          {"", ScaleY, {{0, 1}, {0.2F, 0.93F}, {0.42F, 1.07F}, {0.64F, 0.98F}, {0.8F, 1}}},
                          {"", Y, {{0, 0}, {0.2F, -3}, {0.42F, 5}, {0.64F, 0}}}}};
    return body.Add<Animator>()
        .AddState(EffectItemController::kDefault, {})
        .AddState(EffectItemController::kItemBubble, floating, kLoop)
        .AddState(EffectItemController::kItemMergeOn, wobbling, kLoop)
        .AddState(EffectItemController::kItemTouchIdle, breathing, kLoop);
}

void BuildFloor(SceneObject& floor, EffectItemController& effects) {
    // Kept outside the layer so that `Lift` can hide the floor while the item itself stays
    // visible.
    effects.floor = floor;
    effects.dustyFloor = Hidden(kit::Icon(floor, "Dusty", "cell_dusty"));
    effects.taskFloor = Hidden(kit::Icon(floor, "Needed", "cell_needed"));
    effects.Selecting = Hidden(kit::Icon(floor, "Selecting", "cell_selected"));
}

void BuildBody(SceneObject& body, ItemController& item) {
    const Placement whole{.size = Vec2{kCellSize}};
    // Needs `item.effects`, which `BuildItem` sets beforehand.
    item.effects->animator = AddMotions(body);
    item.bubbleFill = Hidden(kit::Icon(body, "BubbleFill", "status_bubble_fill"));
    item.effects->iconHolder = body.AddChild("IconHolder");
    // Starts without a sprite, as does the status image below; the size of a whole cell is given
    // because there is no art to take it from.
    item.Icon = kit::Icon(*item.effects->iconHolder, "Icon", {}, whole);
    item.ImgEffect = kit::Icon(body, "Status", {}, whole);
    // A child of the status image, so it can be seen only while that image is active.
    item.videoSign = Hidden(kit::Icon(item.ImgEffect->Object(), "VideoSign", "mark_video", {.at = kMarkPosition}));
    item.bubbleSprite = kit::Art("status_bubble");
    item.cobwebSprite = kit::Art("status_cobweb");
    item.cartonSprites = {kit::Art("status_carton_arrows"), kit::Art("status_carton_label"),
                          kit::Art("status_carton_house")};
}

void BuildMarks(SceneObject& layer, EffectItemController& effects) {
    effects.goMax = Hidden(kit::Icon(layer, "Max", "mark_top_level", {.at = {-34, -38}}));
    // Shares its corner with the key and the clock, so these marks cover one another when shown
    // together.
    effects.goTaskComplete = Hidden(kit::Icon(layer, "TaskComplete", "mark_done", {kMarkPosition, {41, 41}}));
    effects.CanOpenChest = Hidden(kit::Icon(layer, "CanOpenChest", "mark_key", {.at = kMarkPosition}));
    effects.frontEffects = layer.AddChild("Effects");
    effects.Clock = Hidden(kit::Icon(layer, "Clock", "clock_face", {.at = kMarkPosition}));
    effects.ClockMask = kit::Icon(*effects.Clock, "Mask", "clock_mask");
    // Radial, so that a share of the period can be drawn as a slice of the clock face.
    effects.ClockMask->fillMode = FillMode::Radial;
    // Added after the mask, so that the hands stay on top of it.
    kit::Icon(*effects.Clock, "Hands", "clock_hands");
}

}  // namespace

void BuildItem(ItemController& item) {
    SceneObject& root = item.Object();
    root.place.size = Vec2{kCellSize};
    SceneObject& floor = root.AddChild("Floor");
    SceneObject& layer = root.AddChild("Layer");
    auto& effects = layer.Add<EffectItemController>();
    // Before `BuildBody`, which reaches the effects through the item.
    item.effects = effects;
    effects.templates = ItemEffectTemplates();

    BuildFloor(floor, effects);
    effects.halo = Hidden(kit::Icon(layer, "Halo", "halo_gold"));
    // Added before the body, while the other effects' parent comes after it in `BuildMarks`: one
    // set lies behind the icon and the other in front.
    effects.backEffects = layer.AddChild("Glows");
    BuildBody(layer.AddChild("Body"), item);
    BuildMarks(layer, effects);
}

}  // namespace dwellmix
