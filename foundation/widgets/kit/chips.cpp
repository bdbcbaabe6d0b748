/*
 * Builds small displays out of plates, icons and labels, and returns the parts that callers will
 * update. Item and reward chips wire their children into a `DisplayItem`, which later sets
 * picture, amount and visibility. Sizes that depend on the chip are read back from the object once
 * it exists.
 */
#include "foundation/widgets/kit/chips.h"

#include "foundation/widgets/kit/buttons.h"
#include "foundation/widgets/kit/pieces.h"

namespace dwellmix::kit {

DisplayItem& ItemChip(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& root = Plate(parent, std::move(name), "well", place.SizedOr({120, 120})).Object();
    auto& item = root.Add<DisplayItem>();
    // One object carries both the finished well and the tick, so a single switch shows or hides
    // the collected look.
    item.SubObject = root.AddChild("Collected", Placement::Fill());
    Plate(*item.SubObject, "Well", "well_done", Placement::Fill());
    item.image = Icon(root, "Icon", {}, Placement::Fill(Insets::All(8)));
    // The pill becomes the parent of the text, and it is what `DisplayItem` switches off to hide
    // the amount.
    item.txtText = Pill(root, "Count", Material::Walnut, {{-24, 4}, {72, 36}, anchor::BottomRight}).label;
    Icon(*item.SubObject, "Tick", "mark_done", {{-14, 12}, {50, 50}, anchor::BottomRight});
    item.SubObject->SetActive(false);
    return item;
}

DisplayItem& RewardChip(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& root = Plate(parent, std::move(name), "well_gold", place.SizedOr({100, 120})).Object();
    const Vec2 size = root.Size();
    auto& item = root.Add<DisplayItem>();
    item.image = Icon(root, "Icon", {}, Placement::Fill({8, 6, 8, size.y * 0.28F}));
    // The label hangs from an object of its own, not from the root; otherwise hiding the amount
    // through its parent would hide the whole chip.
    SceneObject& amount = root.AddChild("Amount", {{0, size.y * 0.18F}, {}, anchor::Bottom});
    // A height of 120 gives letters of 26.4; above about 182 they stop at 40.
    item.txtText = Label(amount, "Label", Ink(std::min(size.y * 0.22F, 40.0F)), {.size = {size.x - 14, 0}});
    return item;
}

LabelledParts Pill(SceneObject& parent, std::string name, Material material, const Placement& place, std::string key) {
    SceneObject& root = Plate(parent, std::move(name), SpriteName("pill", material), place.SizedOr({130, 40})).Object();
    const float height = root.Size().y;
    return {root, Label(root, "Label", {.size = height * 0.58F, .colour = kWhite},
                        {.size = {root.Size().x - height * 0.45F, 0}}, std::move(key))};
}

LabelledParts Badge(SceneObject& parent, std::string name, Material material, const Placement& place) {
    // With no size given, `Icon` takes the picture's own, so the label is measured from whatever
    // results.
    SceneObject& root = Icon(parent, std::move(name), SpriteName("badge", material), place).Object();
    const Vec2 size = root.Size();
    return {root, Label(root, "Label", Face(size.y * 0.47F, material), {.size = {size.x * 0.66F, 0}})};
}

SceneObject& AlertDot(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& dot = Icon(parent, std::move(name), "mark_alert", place).Object();
    Pulse(dot);
    return dot;
}

CounterParts Counter(SceneObject& parent, std::string name, std::string_view icon, const Placement& place) {
    SceneObject& root = parent.AddChild(std::move(name), place.SizedOr({320, 96}));
    Plate(root, "Plate", "counter", Placement::Fill({28, 15, 24, 9}));
    // The insets keep the amount clear of the icon and the plus: a width of 320 leaves 158.
    Text& amount = Label(root, "Amount", Ink(32), Placement::Fill({84, 0, 78, 0}));
    Image& image = Icon(root, "Icon", icon, {{40, 0}, {92, 92}, anchor::Left});
    return {root, image, amount,
            Clickable(Icon(root, "Plus", "button_plus", {{-38, 0}, {96, 96}, anchor::Right}).Object())};
}

BarParts ProgressBar(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& root = Plate(parent, std::move(name), "progress_track", place.SizedOr({400, 50})).Object();
    const float height = root.Size().y;
    // At height 50 the fill lies 7 inside the track.
    Image& fill = Plate(root, "Fill", "progress_fill", Placement::Fill(Insets::All(height * 0.14F)));
    auto& slider = root.Add<Slider>();
    slider.bar = fill;
    return {root, slider, fill,
            Label(root, "Label", Face(height * 0.52F), Placement::Fill({height / 2, 0, height / 2, 0}))};
}

}  // namespace dwellmix::kit
