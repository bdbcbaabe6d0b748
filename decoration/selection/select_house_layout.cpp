/*
 * The popup is built once with two empty scroll rows, one for tabs and one for tiles. What fills
 * them comes from two templates, whose builders run when the controller instantiates a tab or a
 * tile. Each builder adds its component, connects the component's references to the parts it has
 * just made and sends clicks on the whole card to it. The components decide later which parts are
 * visible.
 */
#include "decoration/selection/select_house_layout.h"

#include "decoration/framed_picture_layout.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

using kit::Material;

SceneObject& BuildHouseButton(SceneObject& parent, SelectHouseController& panel) {
    SceneObject& root = kit::Plate(parent, "House", "well", {.size = {500, 150}}).Object();
    auto& tab = root.Add<HouseButton>();
    tab.panel = panel;
    // Negative insets let the mark reach 4 units past the plate on each side, giving 508 by 158
    // around 500 by 150.
    tab.Select = kit::Plate(root, "Selected", "well_picked", Placement::Fill(Insets::All(-4))).Object();
    tab.imgHouse = FramedPicture(root, {{104, 0}, {170, 119}, anchor::Left});
    tab.Lock = kit::Icon(root, "Lock", "icon_lock", {{104, 0}, {84, 84}, anchor::Left}).Object();
    tab.txtName = kit::Label(root, "Name", kit::Ink(34), Placement::Fill({204, 20, 20, 20}));
    kit::Clickable(root).OnClick(tab, &HouseButton::OnClick);
    return root;
}

SceneObject& BuildRoomButton(SceneObject& parent, SelectHouseController& panel) {
    SceneObject& root = kit::Plate(parent, "Room", "card", {.size = {490, 450}}).Object();
    auto& tile = root.Add<RoomButton>();
    tile.panel = panel;
    const Placement picture{{0, -176}, {450, 315}, anchor::Top};
    tile.imgIcon = FramedPicture(root, picture);
    // Shares the picture's anchor point, so the lock sits on the picture and follows it when that
    // is moved.
    tile.goLock = kit::Icon(root, "Lock", "icon_lock", {picture.at, {140, 140}, anchor::Top}).Object();
    tile.txtRoomName = kit::Pill(root, "Name", Material::Walnut, {{0, -318}, {340, 54}, anchor::Top}).label;

    // The progress bar, the completion mark, the locked hint and the download bar all use this
    // spot. SetUpData shows exactly one of the first three, and ShowDownload hides those before
    // showing the last.
    const Placement footer{{0, 58}, {400, 52}, anchor::Bottom};
    const auto decorated = kit::ProgressBar(root, "Decorated", footer);
    tile.goUnlock = decorated.root;
    tile.imgUnlockBar = decorated.slider;
    tile.txtFuriture = decorated.label;

    tile.goFull = kit::Row(root, "Complete", footer, 10);
    kit::Icon(*tile.goFull, "Crown", "icon_crown", {.size = {60, 60}});
    kit::RowLabel(*tile.goFull, "Label", kit::Ink(32), 320, "txt_room_decorated");

    tile.goLockHint =
        kit::Label(root, "Hint", kit::Note(26), {footer.at, {430, 70}, footer.anchor}, "txt_room_locked").Object();

    const auto download = kit::ProgressBar(root, "Downloading", footer);
    download.label.SetKey("txt_downloading");
    tile.goDownload = download.root;
    tile.imgprocessBar = download.slider;

    // No handler is attached here; the click on the whole tile starts the download.
    tile.iconDownload = kit::Plate(root, "Download", "round_sky", {{-66, -66}, {108, 108}, anchor::TopRight}).Object();
    kit::Icon(*tile.iconDownload, "Icon", "glyph_down", {.at = {0, 6}, .size = {64, 64}});
    kit::Clickable(root).OnClick(tile, &RoomButton::OnClick);
    return root;
}

}  // namespace

SelectHouseController& BuildSelectHouse(SceneObject& parent) {
    auto& panel = parent.AddChild("HouseSelection", Placement::Fill()).Add<SelectHouseController>();
    const auto popup = kit::Popup(panel.Object(), "SelectHouse", "txt_rooms", {1660, 860});
    popup.close.OnClick(panel, &SelectHouseController::OnHide);
    panel.goPanel = popup.view;
    panel.txtRoomName = popup.title;
    panel.txtRoomDes = kit::Label(popup.body, "Description", kit::Note(26), {{0, 20}, {1400, 36}, anchor::Bottom});

    panel.Tabs = kit::ScrollRow(popup.body, "Tabs", {{0, -100}, {1560, 180}, anchor::Top}, 30).Content();
    panel.Content = kit::ScrollRow(popup.body, "Rooms", {{0, -440}, {1560, 490}, anchor::Top}, 24).Content();
    // Each tab made from this gets the panel by reference, so the template must not be used after
    // the panel is gone.
    panel.pfHouseButton = {"HouseButton", [&panel](SceneObject & in) -> auto& {return BuildHouseButton(in, panel);
}
};  // namespace dwellmix
panel.pfRoomButton = {"RoomButton", [&panel](SceneObject& in) -> auto& {return BuildRoomButton(in, panel);
}
}
;
return panel;
}

}  // namespace dwellmix
