/*
 * Builds the event level panel as one popup with two views in its body, one for a level with a
 * next one and one for the top level. The builders store the widgets in the controller's fields,
 * and both views are built whole with neither hidden here. The event's number picks the emblem,
 * and also decides whether there is a clock and which note is shown.
 */
#include "events/hud/event_level_panel_layout.h"

#include "events/data/event_looks.h"
#include "events/data/game_season_event_data_controller.h"
#include "events/hud/event_pieces_layout.h"
#include "foundation/widgets/kit.h"
#include "progression/rewards/rewards_layout.h"

namespace dwellmix {
namespace {

// With centres at -310 and 310, cards of this width leave a gap of 32 between them.
constexpr Vec2 kCardSize{588, 290};

/// Answers the row for its chips.
SceneObject& AddRewardCard(SceneObject& view, const char* name, const char* art, const char* key, Vec2 at) {
    SceneObject& card = kit::Plate(view, name, art, {.at = at, .size = kCardSize}).Object();
    kit::Label(card, "Caption", kit::Ink(34), {{0, -46}, {520, 48}, anchor::Top}, key);
    // The row is returned and not the card, so a caller that needs the card goes through the row's
    // parent.
    return kit::Row(card, "Rewards", {.at = {0, -26}}, 12);
}

void AddNormalView(SceneObject& view, PanelLevelEventController& panel, int eventID) {
    const auto bar = kit::ProgressBar(view, "Experience", {{100, -140}, {660, 78}, anchor::Top});
    panel.imgProgressBar = bar.slider;
    panel.txtEXP = bar.label;
    panel.txtLevel = AddLevelEmblem(view, EventEmblem(eventID), {{-330, -122}, {208, 208}, anchor::Top}).level;
    kit::Label(view, "Hint", kit::Note(30), {{110, -62}, {640, 76}, anchor::Top}, "txt_event_level_hint");

    panel.ContainCurrent = AddRewardCard(view, "Current", "card_gold", "txt_event_rewards_now", {-310, -64});
    // The note hangs on the card, beside the row, so that it is not laid out or counted as one of
    // the chips.
    panel.noCurrentItem = kit::Label(*panel.ContainCurrent->Parent(), "Nothing", kit::Note(30),
                                     {.at = {0, -24}, .size = {480, 150}}, "txt_event_no_rewards_yet")
                              .Object();
    panel.ContainNext = AddRewardCard(view, "Next", "card", "txt_event_rewards_next", {310, -64});
    // At 64 wide the arrow bridges the gap of 32 and reaches 16 over each card.
    kit::Icon(view, "Arrow", "chain_arrow", {.at = {0, -84}, .size = {64, 64}});
}

void AddMaximumView(SceneObject& view, PanelLevelEventController& panel, int eventID) {
    // The rays, the emblem and the twinkle share this point, so they stay centred on one another
    // when it moves.
    const Vec2 emblemAt{-330, 90};
    kit::Rays(view, {.at = emblemAt, .size = {480, 480}});
    panel.txtLevelMax = AddLevelEmblem(view, EventEmblem(eventID), {.at = emblemAt, .size = {256, 256}}).level;
    kit::Twinkle(view, {.at = emblemAt, .size = {380, 340}});
    kit::Label(view, "Heading", kit::Ink(52), {.at = {250, 230}, .size = {620, 76}}, "txt_event_top_level");
    panel.ContainCurrentMax = AddRewardCard(view, "Top", "card_gold", "txt_event_rewards_now", {250, 10});
}

}  // namespace

PanelLevelEventController& BuildEventLevelPanel(SceneObject& parent, int eventID) {
    const auto popup = kit::Popup(parent, "EventLevelPanel", "txt_event_level", {1340, 800});
    auto& panel = popup.root.Add<PanelLevelEventController>();
    panel.view = popup.view;
    panel.pfItemReward = RewardCellTemplate({120, 156});
    popup.close.OnClick(panel, &PanelLevelEventController::OnHide);

    // Each view is stored before its builder runs, because the call dereferences the field.
    panel.goNomal = popup.body.AddChild("Normal", Placement::Fill());
    AddNormalView(*panel.goNomal, panel, eventID);
    panel.goMax = popup.body.AddChild("Maximum", Placement::Fill());
    AddMaximumView(*panel.goMax, panel, eventID);

    const bool isSeason = eventID == GameSeasonEventDataController::kSeasonEvent;
    // The season event gets no clock, so txtTimeRemain stays unset there and code that writes the
    // time must allow for it. The tag belongs to the top level's view and shows only along with
    // it.
    if (!isSeason) panel.txtTimeRemain = AddClockTag(*panel.goMax, {.at = {-330, -130}, .size = {300, 60}});
    // The note hangs on the body and not on a view, so it is there whichever view is shown.
    kit::Label(popup.body, "Note", kit::Note(30), {{0, 58}, {1140, 84}, anchor::Bottom},
               isSeason ? "txt_season_level_note" : "txt_event_level_note");
    return panel;
}

}  // namespace dwellmix
