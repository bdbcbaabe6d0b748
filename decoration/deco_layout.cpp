/*
 * Builds the decoration's objects and connects their buttons to the controllers. BuildDecoration
 * adds the controller first, because the mode's bar and the house selection are stored in its
 * fields. The two menu buttons hold no reference to it and find it through
 * DecoController::Instance() when they are clicked.
 */
#include "decoration/deco_layout.h"

#include "decoration/screenshot/screenshot_layout.h"
#include "decoration/selection/select_house_layout.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

using kit::Material;

void AddChangeFurnitureMode(DecoController& deco) {
    SceneObject& root = kit::Layer(deco.Object(), "ChangeFurniture", layer::kHud);
    SceneObject& bar = kit::Plate(root, "Bar", "tray", {{0, 100}, {940, 184}, anchor::Bottom}).Object();
    bar.SetTakesPointer(true);
    deco.goPanelChangeFurniture = kit::Animate(root, bar);

    kit::Label(bar, "Title", kit::Ink(38), {.at = {0, 26}, .size = {560, 50}}, "txt_decorate");
    kit::Label(bar, "Hint", kit::Note(26), {.at = {0, -24}, .size = {580, 44}}, "txt_change_furniture_hint");
    kit::RoundButton(bar, "Done", Material::Leaf, "glyph_tick", {{-98, 2}, {120, 120}, anchor::Right})
        .OnClick(deco, &DecoController::HideChangeFurniture);

    // The panel is a child of the decoration's object, beside this mode's layer and not inside it.
    // It has to exist before the camera button, whose click is bound to it.
    CaptureScreenShot& screenshot = BuildScreenshotPanel(deco.Object());
    screenshot.ChangeFuniture = root;
    kit::RoundButton(bar, "Camera", Material::Sky, "icon_camera", {{98, 2}, {120, 120}, anchor::Left})
        .OnClick(screenshot, &CaptureScreenShot::OnCaptureScreenShot);
}

}  // namespace

DecoController& BuildDecoration(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Decoration", Placement::Fill());
    auto& deco = root.Add<DecoController>();
    deco.Canvas = kit::Layer(root, "Canvas", layer::kRoom);
    AddChangeFurnitureMode(deco);
    deco.SelectHouse = BuildSelectHouse(root);
    return deco;
}

SceneObject& BuildChangeFurnitureButton(SceneObject& parent, const Placement& place) {
    const auto tile = kit::TileButton(parent, "Decorate", Material::Teal, "icon_decorate", "txt_decorate", place);
    // The lookup waits for the click and its result is dereferenced untested, so the decoration
    // must be alive whenever this button can be pressed.
    tile.button.OnClick(tile.root, [] { DecoController::Instance()->ShowChangeFurniture(true); });
    return tile.root;
}

SceneObject& BuildSelectHouseButton(SceneObject& parent, const Placement& place) {
    const auto tile = kit::TileButton(parent, "Houses", Material::Sky, "icon_house", "txt_rooms", place);
    // Needs SelectHouse too, which BuildDecoration sets last.
    tile.button.OnClick(tile.root, [] { DecoController::Instance()->SelectHouse->OnShowCurrentHouse(); });
    return tile.root;
}

}  // namespace dwellmix
