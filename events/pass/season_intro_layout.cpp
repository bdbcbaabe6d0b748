/*
 * Builds the season's intro popup and connects it to its HalloweenPanelController: a banner with
 * the countdown on one side, three promise cards and the Play button on the other. The
 * controller's fields are filled here because its OnStart already hands the countdown text to a
 * routine.
 */
#include "events/pass/season_intro_layout.h"

#include "events/data/event_looks.h"
#include "events/data/game_season_event_data_controller.h"
#include "events/hud/event_pieces_layout.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

constexpr int kSeason = GameSeasonEventDataController::kSeasonEvent;

void AddPromise(SceneObject& column, const char* icon, const char* key) {
    // The label's inset of 150 keeps the words clear of the icon at the left end.
    SceneObject& card = kit::Plate(column, "Promise", "card", {.size = {540, 146}}).Object();
    kit::Icon(card, "Icon", icon, {{78, 3}, {108, 108}, anchor::Left});
    kit::Label(card, "Text", kit::Note(30, TextAlign::Left), Placement::Fill({150, 12, 24, 18}), key);
}

}  // namespace

HalloweenPanelController& BuildSeasonIntro(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "SeasonIntro", EventNameKey(kSeason), {1420, 820});
    auto& panel = popup.root.Add<HalloweenPanelController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &HalloweenPanelController::OnHide);

    // The icon is made without a picture, since the sprite comes from the event's looks on the
    // next line.
    Image& banner = kit::Icon(popup.body, "Banner", {}, {.at = {-282, 16}, .size = {728, 468}});
    banner.sprite = EventBanner(kSeason);
    kit::Twinkle(banner.Object(), {.at = {100, 80}, .size = {460, 240}});
    panel.txtCountDown = AddClockTag(banner.Object(), {{0, 0}, {340, 60}, anchor::Bottom});

    // Three cards of 146 and two gaps of 14 make 466, which nearly matches the banner's height of
    // 468.
    SceneObject& promises = kit::Column(popup.body, "Promises", {.at = {376, 60}}, 14);
    AddPromise(promises, "icon_season", "txt_season_intro_merge");
    AddPromise(promises, "icon_tasks", "txt_season_intro_tasks");
    AddPromise(promises, "icon_pass", "txt_season_intro_pass");
    kit::TextButton(popup.body, "Play", kit::Material::Leaf, "txt_play", {{376, 70}, {420, 120}, anchor::Bottom})
        .button.OnClick(panel, &HalloweenPanelController::OnClickPlayBtn);
    return panel;
}

}  // namespace dwellmix
