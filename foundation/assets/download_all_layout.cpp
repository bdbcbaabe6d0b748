/*
 * Gathers the rooms to fetch from the catalogue, hands them to a DownloadAll component as JSON,
 * and wires up the label and bar which that component updates.
 */
#include "foundation/assets/download_all_layout.h"

#include "foundation/store/data_controller.h"
#include "foundation/widgets/kit.h"
#include "platform/json.h"

namespace dwellmix {
namespace {

std::vector<std::string> DownloadableRooms() {
    std::vector<std::string> bundles;
    for (const HouseData& house : DataController::Instance().Catalogue.Houses()) {
        for (const DecoRoomData& room : house.Rooms) {
            if (room.NeedsDownload()) bundles.push_back(RoomId::Parse(room.RoomID).BundleName());
        }
    }
    return bundles;
}

}  // namespace

DownloadAll& BuildDownloadAll(SceneObject& parent) {
    auto popup = kit::Popup(parent, "DownloadAll", "txt_downloading", {1040, 520});
    popup.root.sortingOrder = layer::kSecondPopup;
    // The panel offers no close button, since the download routine hides it when the list is
    // through.
    popup.close.Object().SetActive(false);
    auto& panel = popup.root.Add<DownloadAll>();
    // The list is fixed here, so the catalogue must be loaded before the panel is built.
    panel.txtLink = ToJson(DownloadableRooms());
    kit::Icon(popup.body, "Picture", "icon_download", {.at = {0, 84}, .size = {170, 170}});
    panel.txtName = kit::Label(popup.body, "Name", kit::Note(24), {{0, -140}, {800, 0}});

    constexpr float kRim = 10;
    const Vec2 bar{DownloadAll::kBarWidth, DownloadAll::kBarHeight};
    // The track is larger than the bar by the rim on every side: 834 by 60 becomes 854 by 80.
    SceneObject& track = kit::Plate(popup.body, "Track", "progress_track", {{0, -64}, bar + 2 * kRim}).Object();
    // Anchored and pivoted at its left edge, so that the fill grows to the right when DownloadAll
    // changes its width. It starts at full width and is set to zero with the first bundle.
    panel.imgProgress = kit::Plate(track, "Fill", "progress_fill", {{kRim, 0}, bar, anchor::Left, {0, 0.5F}}).Object();
    return panel;
}

}  // namespace dwellmix
