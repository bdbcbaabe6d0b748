/*
 * Builds the object trees of the effects that come and go on an item, and lists their builders in
 * a table ordered by `ITEM_EFFECT`. Each builder adds one root object below the given parent and
 * returns it, so that an effect can be handled as a whole. Movement comes from clips and emitters
 * set up here once, with nothing to drive from outside. One-off effects fade to nothing at their
 * end, while glows and pointers loop.
 */
#include "board/item/item_effects_layout.h"

#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

using enum Clip::Property;
using enum Animator::Repeat;

/// By a clip, which starts again when the effect is reused; a tween would end in the pool.
void Move(SceneObject& object, Clip clip, Animator::Repeat repeat) {
    // The only state is also the entry state, so the clip needs no call by name to start.
    object.Add<Animator>().AddState("Play", std::move(clip), repeat).entryState = "Play";
}

// With a mean life of 0.9 seconds, a rate of 4 keeps about 3.6 sparkles in view, and 1.5 keeps
// between one and two.
void AddGlitter(SceneObject& effect, float perSecond) {
    effect.AddChild("Glitter", {.size = {80, 70}})
        .Add<ParticleEmitter>(ParticleOptions{.sprite = kit::Art("sparkle"),
                                              .rate = perSecond,
                                              .lifetime = {0.7F, 1.1F},
                                              .speed = {14, 34},
                                              .direction = {70, 110},
                                              .size = {16, 28}});
}

// Grows from 0.35 to 1.2 of its size and is fully faded at 0.45 seconds, so the last frame of the
// single run leaves nothing on screen.
void AddRing(SceneObject& effect, Colour tint) {
    Image& ring = kit::Icon(effect, "Ring", "ring_gold");
    ring.tint = tint;
    Move(ring.Object(),
         {0.45F, {{"", Scale, {{0, 0.35F}, {0.45F, 1.2F, Ease::OutCubic}}}, {"", Alpha, {{0.15F, 1}, {0.45F, 0}}}}},
         Once);
}

SceneObject& BuildChestCanDrop(SceneObject& parent) {
    SceneObject& effect = parent.AddChild("ChestCanDrop");
    AddGlitter(effect, 4);
    return effect;
}

SceneObject& BuildCanMerge(SceneObject& parent) {
    SceneObject& effect = parent.AddChild("CanMerge");
    // The scale ends where it began, at 0.88, so the loop has no jump there. The rotation does
    // snap from -36 back to 0, which stays hidden only with art that repeats every 36 degrees.
    Move(kit::Icon(effect, "Burst", "burst_gold").Object(),
         {0.8F,
          {{"", Rotation, {{0, 0}, {0.8F, -36, Ease::Linear}}}, {"", Scale, {{0, 0.88F}, {0.4F, 1}, {0.8F, 0.88F}}}}},
         Loop);
    return effect;
}

SceneObject& BuildCanDropSub(SceneObject& parent) {
    SceneObject& effect = parent.AddChild("CanDropSub");
    // With y turned round, {35, -35} becomes {35, 35}. The energy mark keeps the other corner, so
    // an item with both kinds of drops can show both marks.
    kit::Icon(effect, "Mark", "mark_pending", {.at = {kMarkPosition.x, -kMarkPosition.y}});
    return effect;
}

SceneObject& BuildCanDrop(SceneObject& parent) {
    SceneObject& effect = parent.AddChild("CanDrop");
    AddGlitter(effect, 1.5F);
    kit::Icon(effect, "Mark", "mark_energy", {.at = kMarkPosition});
    return effect;
}

SceneObject& BuildTimeSkip(SceneObject& parent) {
    SceneObject& effect = parent.AddChild("TimeSkip");
    AddRing(effect, Colour::Hex(0x8FD9FF));
    // The clock springs up in the first quarter second and fades from 0.35 on, ending just after
    // the ring's 0.45.
    Move(kit::Icon(effect, "Clock", "icon_clock", {.size = {84, 84}}).Object(),
         {0.5F,
          {{"", Scale, {{0, 0.3F}, {0.25F, 1, Ease::OutBack}}},
           {"", Rotation, {{0, 40}, {0.5F, -30}}},
           {"", Alpha, {{0.35F, 1}, {0.5F, 0}}}}},
         Once);
    return effect;
}

SceneObject& BuildHighlight(SceneObject& parent) {
    SceneObject& effect = parent.AddChild("Highlight");
    // Never fades out fully: alpha swings between 0.5 and 1 and meets itself at the end of each 2
    // seconds.
    Move(kit::Icon(effect, "Halo", "halo_blue").Object(), {2, {{"", Alpha, {{0, 0.5F}, {1, 1}, {2, 0.5F}}}}}, Loop);
    return effect;
}

SceneObject& BuildPointer(SceneObject& parent) {
    SceneObject& effect = parent.AddChild("Pointer");
    // The clip's Y runs from 48 to 34 and back, and takes the place of the 0 in the placement.
    Move(kit::Icon(effect, "Arrow", "hint_pointer", {{-32, 0}, {42, 45}}).Object(),
         {0.9F, {{"", Y, {{0, 48}, {0.45F, 34}, {0.9F, 48}}}}}, Loop);
    return effect;
}

}  // namespace

SceneObject& BuildPop(SceneObject& parent) {
    SceneObject& effect = parent.AddChild("Pop");
    // It spills over the cells around.
    effect.sortingOrder = layer::kBoard + 2;
    AddRing(effect, kWhite);
    // Ten sparks at once and no steady rate; the last is gone after 0.48 seconds, about when the
    // ring is.
    effect.AddChild("Sparks").Add<ParticleEmitter>(ParticleOptions{
        .sprite = kit::Art("sparkle"), .burst = 10, .lifetime = {0.35F, 0.48F}, .speed = {190, 300}, .size = {24, 42}});
    return effect;
}

std::span<const ItemEffectTemplate> ItemEffectTemplates() {
    // The rows must stay in the order of the enum, since their place is their key. A row too many
    // does not compile, but a missing one would leave an empty entry at the end. Being static, the
    // table outlives the span returned.
    static const std::array<ItemEffectTemplate, kItemEffects> templates{{
        {{"effChestCanDrop", BuildChestCanDrop}},
        {{"effCanMerge", BuildCanMerge}, true},
        {{"effSpawn", BuildPop}},
        {{"effCanDropSub", BuildCanDropSub}},
        {{"effCanDrop", BuildCanDrop}},
        {{"effUseTimeSkip", BuildTimeSkip}},
        {{"effItemType4", BuildHighlight}, true},
        {{"goTapMe", BuildPointer}},
        {{"goOpenMe", BuildPointer}},
    }};
    return templates;
}

}  // namespace dwellmix
