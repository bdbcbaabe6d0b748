/*
 * Assembles the pressable controls from plates, icons and labels. The two wide buttons share one
 * builder that works out the face, letters and room from the plate's size, while the round and
 * tile buttons scale their contents from their own plates. `Clickable` comes after the plate is
 * sized, and adds the sound and the dip together with the button itself.
 */
#include "foundation/widgets/kit/buttons.h"

#include "foundation/widgets/button_click_audio.h"
#include "foundation/widgets/kit/containers.h"
#include "foundation/widgets/kit/pieces.h"

namespace dwellmix::kit {
namespace {

constexpr Vec2 kWideSize{280, 108};
constexpr Vec2 kRoundSize{112, 112};
constexpr Vec2 kTileSize{184, 184};

// The usual size serves only when the placement brings none, so callers measure the returned
// object, not `place`.
SceneObject& Body(SceneObject& parent, std::string name, std::string_view art, const Placement& place, Vec2 usualSize) {
    return Plate(parent, std::move(name), art, place.SizedOr(usualSize)).Object();
}

/// A wide button whose contents line up on its face, above the lip.
struct WideButton {
    SceneObject& root;
    SceneObject& face;
    float height;
    float room;
    TextStyle letters;
};

// At 280 by 108 the face sits 7.56 up with gaps of 9.72, the room is 280 - 54 = 226 and the
// letters are sized 38.88.
WideButton Wide(SceneObject& parent, std::string name, Material material, const Placement& place) {
    SceneObject& root = Body(parent, std::move(name), SpriteName("button", material), place, kWideSize);
    const Vec2 size = root.Size();
    SceneObject& face = Row(root, "Face", {.at = {0, size.y * 0.07F}}, size.y * 0.09F);
    return {root, face, size.y, size.x - size.y * 0.5F, Face(size.y * 0.36F, material)};
}

}  // namespace

Button& Clickable(SceneObject& object) {
    // The audio component notes the object's scale when it is created and returns to it after a
    // press, so a scale set later would be lost at the first press.
    object.Add<ButtonClickAudio>().btnClickAudio = "sfx_click";
    return object.Add<Button>();
}

ButtonParts TextButton(SceneObject& parent, std::string name, Material material, std::string key,
                       const Placement& place, std::string_view icon) {
    const WideButton wide = Wide(parent, std::move(name), material, place);
    const float iconSize = icon.empty() ? 0 : wide.height * 0.54F;
    if (!icon.empty()) Icon(wide.face, "Icon", icon, {.size = Vec2{iconSize}});
    return {wide.root, Clickable(wide.root),
            RowLabel(wide.face, "Label", wide.letters, wide.room - iconSize, std::move(key))};
}

PriceButtonParts PriceButton(SceneObject& parent, std::string name, Material material, std::string_view currency,
                             const Placement& place, std::string captionKey) {
    const WideButton wide = Wide(parent, std::move(name), material, place);
    const float iconSize = wide.height * 0.48F;
    const float room = wide.room - iconSize - wide.height * 0.1F;
    // At 280 by 108 the room is 163.36 after the icon: a caption gets 98.02 of it and the price
    // 65.34. Without a caption the price gets it all.
    const float captionRoom = captionKey.empty() ? 0 : room * 0.6F;
    // Children line up in the order they are added, hence caption, currency, price.
    if (!captionKey.empty()) RowLabel(wide.face, "Label", wide.letters, captionRoom, std::move(captionKey));
    Image& icon = Icon(wide.face, "Currency", currency, {.size = Vec2{iconSize}});
    return {wide.root, Clickable(wide.root), icon, RowLabel(wide.face, "Price", wide.letters, room - captionRoom)};
}

Button& RoundButton(SceneObject& parent, std::string name, Material material, std::string_view glyph,
                    const Placement& place) {
    SceneObject& root = Body(parent, std::move(name), SpriteName("round", material), place, kRoundSize);
    Icon(root, "Icon", glyph, {.at = {0, root.Size().y * 0.055F}, .size = root.Size() * 0.6F});
    return Clickable(root);
}

ButtonParts TileButton(SceneObject& parent, std::string name, Material material, std::string_view icon, std::string key,
                       const Placement& place) {
    SceneObject& root = Body(parent, std::move(name), SpriteName("tile", material), place, kTileSize);
    // Offsets and sizes are given for a tile 184 high; one of 92 has k = 0.5 and an icon of 64.
    const float k = root.Size().y / kTileSize.y;
    Icon(root, "Icon", icon, {.at = {0, 29 * k}, .size = Vec2{128 * k}});
    Text& label =
        Label(root, "Label", Face(27 * k, material), {.at = {0, -55 * k}, .size = Vec2{150, 42} * k}, std::move(key));
    return {root, Clickable(root), label};
}

Toggle& Switch(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& root = parent.AddChild(std::move(name), place.SizedOr({160, 96}));
    // A toggle takes the place of the button here, so the audio is added directly instead of
    // through `Clickable`.
    root.Add<ButtonClickAudio>().btnClickAudio = "sfx_click";
    auto& toggle = root.Add<Toggle>();
    toggle.onView = Icon(root, "On", "switch_on", Placement::Fill()).Object();
    toggle.offView = Icon(root, "Off", "switch_off", Placement::Fill()).Object();
    return toggle;
}

TextInput& TextField(SceneObject& parent, std::string name, std::string placeholderKey, const Placement& place) {
    SceneObject& root = Body(parent, std::move(name), "field", place, {560, 96});
    const Placement inside = Placement::Fill({24, 8, 24, 8});
    auto& input = root.Add<TextInput>();
    // Text and placeholder share one inset area, so the hint stands where the typed text will.
    input.label = Label(root, "Text", Ink(34, TextAlign::Left), inside);
    input.placeholder =
        Label(root, "Placeholder", Note(30, TextAlign::Left), inside, std::move(placeholderKey)).Object();
    input.placeholder->alpha = 0.6F;
    return input;
}

}  // namespace dwellmix::kit
