/*
 * Builds a modal sheet out of scene objects: a veil over the whole screen, a plate on it, and one
 * button for each choice. The layout runs from the top down by fixed depths, and the plate grows
 * with the number of choices. Pressing a button removes the sheet and then runs that choice's
 * callback, so the outcome reaches the caller only through `then`.
 */
#include "platform/standin/test_sheet.h"

#include "platform/bundle.h"
#include "platform/files.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/stage.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

constexpr int kSortingOrder = 10000;
constexpr float kWidth = 860;
constexpr float kInnerWidth = kWidth - 100;
// Must hold the mark, the title and the text, the last of which ends at 198 + 110 = 308.
constexpr float kHeadHeight = 330;
constexpr float kChoiceHeight = 96;
// From the top of one button to the top of the next, which leaves a gap of 112 - 96 = 16.
constexpr float kChoicePitch = 112;
constexpr float kFootHeight = 34;

constexpr Colour kVeil = Colour::Hex(0x141A24, 0.72F);
constexpr Colour kPaper = Colour::Hex(0xF7F9FC);
constexpr Colour kInk = Colour::Hex(0x263246);
constexpr Colour kSoftInk = Colour::Hex(0x4F5F7C);
constexpr Colour kCaution = Colour::Hex(0xFFD84D);
constexpr Colour kOwnChoice = Colour::Hex(0x2F6FD0);
constexpr Colour kWayOut = Colour::Hex(0xDDE4EE);

// These names also decide the colours: `ShowTestSheet` compares each choice's name with them to
// tell a way out from a sheet's own choice.
constexpr char kCancel[] = "Cancel";
constexpr char kFail[] = "Fail";

// Null when the bundle does not open. The sheet is built all the same, with images that have no
// sprite.
Sprite LoadPlate() {
    const auto art = platform::BundleReader().OpenPackaged("ui", platform::Files().PackagedPath("AndroidBundle/ui"));
    return art ? art->FindSprite("test_sheet_plate") : nullptr;
}

/// A line of the sheet whose top is `depth` below the sheet's.
Placement Line(float depth, float height) {
    return {{0, -depth}, {kInnerWidth, height}, anchor::Top, {0.5F, 1}};
}

SceneObject& AddPlate(SceneObject& parent, std::string name, const Placement& place, Sprite plate, Colour colour) {
    SceneObject& object = parent.AddChild(std::move(name), place);
    object.Add<Image>(std::move(plate)).tint = colour;
    return object;
}

void AddText(SceneObject& parent, std::string name, const Placement& place, std::string text, float size, Colour ink) {
    // Tags are off, so a title or product id with angle brackets is shown as written.
    const TextStyle style{.size = size, .colour = ink, .wrap = true, .rich = false};
    parent.AddChild(std::move(name), place).Add<Text>(style).SetText(std::move(text));
}

}  // namespace

TestChoice TestChoice::Cancel(std::function<void()> then) {
    return {kCancel, Translate("txt_cancel"), std::move(then)};
}

TestChoice TestChoice::Fail(std::function<void()> then) {
    return {kFail, Translate("txt_test_fail"), std::move(then)};
}

SceneObject& ShowTestSheet(std::string title, std::string text, std::vector<TestChoice> choices) {
    const CreationScope scope;
    SceneObject& root = Stage::Current().Scenes().Lasting().AddChild("TestSheet", Placement::Fill());
    root.sortingOrder = kSortingOrder;
    // The root fills the screen, so it also takes presses that land beside the buttons, and the
    // game below does not get them.
    root.SetTakesPointer(true);
    root.Add<Image>(nullptr, Image::Fit::Plain).tint = kVeil;

    const Sprite plate = LoadPlate();
    // Four choices make 330 + 4 * 112 + 34 = 812.
    const float height = kHeadHeight + kChoicePitch * float(choices.size()) + kFootHeight;
    SceneObject& sheet = AddPlate(root, "Sheet", {.size = {kWidth, height}}, plate, kPaper);
    const Placement inside = Placement::Fill({24, 4, 24, 4});
    AddText(AddPlate(sheet, "Mark", Line(40, 56), plate, kCaution), "Label", inside, Translate("txt_test_mark"), 26,
            kInk);
    AddText(sheet, "Title", Line(122, 70), std::move(title), 48, kInk);
    AddText(sheet, "Text", Line(198, 110), std::move(text), 30, kSoftInk);

    float depth = kHeadHeight;
    for (TestChoice& choice : choices) {
        // Worked out before `choice.name` is moved into the button, after which the name can no
        // longer be compared.
        const bool isWayOut = choice.name == kCancel || choice.name == kFail;
        SceneObject& button =
            AddPlate(sheet, std::move(choice.name), Line(depth, kChoiceHeight), plate, isWayOut ? kWayOut : kOwnChoice);
        AddText(button, "Label", inside, std::move(choice.label), 34, isWayOut ? kInk : kWhite);
        button.Add<Button>().OnClick(root, [&root, then = std::move(choice.then)] {
            // The sheet goes first, so that a `then` which opens another sheet does not have this
            // one in its way. An empty `then` just closes the sheet.
            root.SetActive(false);
            root.Destroy();
            if (then) then();
        });
        depth += kChoicePitch;
    }
    // Good only until a button is pressed, which destroys the object.
    return root;
}

}  // namespace dwellmix
