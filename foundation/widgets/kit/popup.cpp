/*
 * Builds a popup as a tree of scene objects and returns references to its main parts. `Popup` adds
 * the dimmed screen first, then the window with its frame, dots, body, ribbon and close button,
 * because the order in the tree decides what covers what. `Animate` comes last: it hides the
 * finished root and adds the clips that fade the root and scale the window.
 */
#include "foundation/widgets/kit/popup.h"

#include "foundation/widgets/kit/buttons.h"
#include "foundation/widgets/kit/containers.h"
#include "foundation/widgets/kit/pieces.h"
#include "platform/scene/animator.h"

namespace dwellmix::kit {
namespace {

/// The frame's picture reaches this far beyond the window, for its shadow.
constexpr float kShadow = 20;
/// Leaves the ribbon room above a window of the greatest height.
constexpr float kDrop = 36;
constexpr float kDotsTile = 440;

// Tiles the paper from its top left corner; the last tiles may overhang, and are clipped. A window
// of 1400 by 880 leaves 1312 by 780, so it takes 3 columns and 2 rows.
void AddDots(SceneObject& window) {
    SceneObject& paper = window.AddChild("Dots", Placement::Fill({44, 44, 44, 56}));
    paper.clipsChildren = true;
    const Vec2 size = paper.Size();
    for (int column = 0; float(column) * kDotsTile < size.x; ++column) {
        for (int row = 0; float(row) * kDotsTile < size.y; ++row) {
            Icon(paper, "Tile", "dots",
                 {.at = Vec2(column, -row) * kDotsTile, .anchor = anchor::TopLeft, .pivot = {0, 1}});
        }
    }
}

}  // namespace

AnimatedPopup& Animate(SceneObject& root, SceneObject& window) {
    using enum Clip::Property;
    root.SetActive(false);
    auto& animator = root.Add<Animator>();
    animator.realTime = true;
    animator.entryState = AnimatedPopup::kAppear;
    // The empty name stands for `root` itself, and the window goes by its name. Alpha is full at
    // 0.12 s, while the scale overshoots 1 and settles at 0.26 s.
    animator.AddState(
        AnimatedPopup::kAppear,
        {0.26F, {{"", Alpha, {{0, 0.05F}, {0.12F, 1}}}, {window.name, Scale, {{0, 0.8F}, {0.26F, 1, Ease::OutBack}}}}});
    animator.AddState(AnimatedPopup::kDisappear, {0.15F,
                                                  {{"", Alpha, {{0, 1}, {0.15F, 0, Ease::InQuad}}},
                                                   {window.name, Scale, {{0, 1}, {0.15F, 0.85F, Ease::InQuad}}}}});
    return root.Add<AnimatedPopup>();
}

PopupParts Popup(SceneObject& parent, std::string name, std::string titleKey, Vec2 size) {
    SceneObject& root = Layer(parent, std::move(name), layer::kPopup);
    Dimmer(root);
    SceneObject& window = root.AddChild("Window", {.at = {0, -kDrop}, .size = size});
    window.SetTakesPointer(true);
    Plate(window, "Frame", "popup_frame", Placement::Fill(Insets::All(-kShadow)));
    AddDots(window);
    SceneObject& body = window.AddChild("Body", Placement::Fill({50, 96, 50, 54}));
    Text& title = Ribbon(window, std::move(titleKey), {.at = {0, -14}, .anchor = anchor::Top});
    // Shrinks the whole ribbon, not just its letters, in windows narrower than 990: a width of 780
    // gives 630 / 840 = 0.75.
    title.Object().Parent()->scale = Vec2{std::min(1.0F, (size.x - 150) / 840)};
    Button& close =
        RoundButton(window, "Close", Material::Coral, "glyph_cross", {{-28, -26}, {122, 122}, anchor::TopRight});
    return {root, Animate(root, window), window, body, title, close};
}

}  // namespace dwellmix::kit
