/*
 * Builds the season pass in code: the tile on the event HUD, the panel that it opens and the steps
 * of the ladder. BuildSeasonPass puts the controllers on the tile and hands over BuildPanel as a
 * template; BuildPanel hands its own controller BuildStep in the same way, to be instantiated for
 * each ladder row. The builders store the widgets they make in the fields that the controllers
 * read later, so a new field has to be set here before the panel starts. Parts that overlap depend
 * on the order in which they are added.
 */
#include "events/pass/season_pass_layout.h"

#include "events/hud/event_pieces_layout.h"
#include "events/hud/ui_event_controller.h"
#include "events/pass/battle_pass_data_controller.h"
#include "events/pass/battle_pass_element_controller.h"
#include "events/pass/battle_pass_panel_controller.h"
#include "foundation/widgets/kit.h"
#include "progression/hud/hud_base_layout.h"
#include "progression/widgets/scroll_controllers.h"
#include "progression/widgets/tool_tip_controller.h"

namespace dwellmix {
namespace {

using kit::Material;
using Step = BattlePassElementController;

// Less 216 for the names and 264 for the prize, 1160 of the width is left to the ladder, which
// shows nearly six steps of 196.
constexpr Vec2 kSceneSize{1640, 620};
constexpr Vec2 kStepSize{196, 590};
// A cell's middle lies 166 from the rail and its half height is 98, so it ends at 264, within the
// step's half height of 295.
constexpr Vec2 kCellSize{160, 196};
/// From the rail to the middle of a track.
constexpr float kTrackY = 166;
/// The parts of the scenery that the tracks' names and the top prize stand on.
constexpr float kNamesWidth = 216;
constexpr float kPrizeWidth = 264;

// The tip starts hidden and has a sorting order of its own, because it is wider than the cell it
// belongs to and would otherwise compete with the neighbouring cells.
ToolTipController& AddTip(SceneObject& cell) {
    auto& tip = cell.Add<ToolTipController>();
    tip.tipPanel = kit::Plate(cell, "Tip", "bar", {{0, 20}, {290, 84}, anchor::Top}).Object();
    tip.tipPanel->sortingOrder = layer::kSecondPopup;
    tip.descriptionText = kit::Label(*tip.tipPanel, "Message", kit::Ink(28), Placement::Fill({20, 4, 20, 10}));
    tip.tipPanel->SetActive(false);
    return tip;
}

Step::TrackView AddTrack(Step& step, BPType track, const char* name, const char* art, float y) {
    SceneObject& cell = step.Object().AddChild(name, {.at = {0, y}, .size = kCellSize});
    SceneObject& claimable = cell.AddChild("Claimable", Placement::Fill());
    // The negative inset lets the glow reach 22 beyond the cell on each side. It is then 204 wide,
    // slightly more than the step itself.
    kit::Plate(claimable, "Glow", "pass_cell_glow", Placement::Fill(Insets::All(-22)));
    kit::Plate(cell, "Frame", art, Placement::Fill());

    auto& reward = cell.Add<DisplayItem>();
    reward.image = kit::Icon(cell, "Icon", {}, {.at = {0, 24}, .size = {124, 124}});
    const Material ink = track == BPType::VIP ? Material::Gold : Material::Sky;
    SceneObject& amount = cell.AddChild("Amount", {{0, 36}, {}, anchor::Bottom});
    reward.txtText = kit::Label(amount, "Label", kit::Face(34, ink), {.size = {130, 0}});
    // The veil and the tick inside it form one object, so a single switch shows or hides both.
    reward.SubObject = kit::Plate(cell, "Claimed", "pass_cell_veil", Placement::Fill()).Object();
    kit::Icon(*reward.SubObject, "Tick", "mark_done", {.at = {0, 22}, .size = {84, 84}});

    const Placement corner{{-14, -12}, {52, 52}, anchor::TopRight};
    kit::AlertDot(claimable, "Dot", corner);
    // It was added first, so without this the frame, the icon and the veil would cover its dot.
    claimable.BringToFront();
    // Lock and dot share a corner, but ShowTrack shows the lock only for steps not yet reached and
    // the dot only for reached ones.
    SceneObject& lock = kit::Icon(cell, "Lock", "icon_lock", corner).Object();
    // The track is captured by value because it is a parameter of this function. The step may be
    // captured by reference, as it sits on the cell's parent.
    Button& button = kit::Clickable(cell).OnClick(step, [&step, track] { step.OnClickClaim(track); });
    return {button, reward, lock, claimable, AddTip(cell)};
}

SceneObject& AddMilestone(SceneObject& step, const char* name, const char* rail, const char* medal) {
    // Being 2 wider than the step, the rails of neighbouring steps overlap slightly and leave no
    // seam.
    SceneObject& root = kit::Plate(step, name, rail, {.size = {kStepSize.x + 2, 36}}).Object();
    kit::Icon(root, "Medal", medal);
    return root;
}

// The beam comes first, to lie behind everything else. The level's number comes after both
// milestones, so it is readable on whichever of the two SetUpData leaves active. The VIP track is
// above the rail and the free one below it.
SceneObject& BuildStep(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Step", {.size = kStepSize});
    auto& step = root.Add<Step>();
    step.goLine = kit::Plate(root, "Here", "pass_beam", Placement::Fill()).Object();
    step.goLevelGray = AddMilestone(root, "Ahead", "pass_rail", "pass_medal");
    step.goLevelLight = AddMilestone(root, "Reached", "pass_rail_lit", "pass_medal_lit");
    step.txtLevel = kit::Label(root, "Level", kit::Face(36), {.size = {60, 0}});
    step.vip = AddTrack(step, BPType::VIP, "VIP", "pass_cell_gold", kTrackY);
    step.free = AddTrack(step, BPType::Free, "Free", "pass_cell_frost", -kTrackY);
    return root;
}

void AddTrackName(SceneObject& scene, const char* icon, const char* key, Material material, float y) {
    SceneObject& name = scene.AddChild("TrackName", {.at = {kNamesWidth / 2, y}, .anchor = anchor::Left});
    kit::Icon(name, "Icon", icon, {.at = {0, 26}, .size = {150, 150}});
    kit::Label(name, "Label", kit::Face(38, material), {.at = {0, -80}, .size = {184, 54}}, key);
}

void AddTopPrize(SceneObject& scene, BattlePassPanelController& panel) {
    // An offset of half the width, 132 to the left of the right edge, makes the stand fill exactly
    // the strip that the ladder leaves free.
    SceneObject& stand =
        scene.AddChild("TopPrize", {{-kPrizeWidth / 2, 0}, {kPrizeWidth, kSceneSize.y}, anchor::Right});
    TextStyle caption = kit::Face(36, Material::Gold);
    caption.wrap = true;
    kit::Label(stand, "Caption", caption, {{0, -82}, {220, 100}, anchor::Top}, "txt_pass_top_prize");
    kit::Rays(stand, {.at = {0, 20}, .size = {250, 250}});
    panel.topPrize = kit::Icon(stand, "Prize", {}, {.at = {0, 14}, .size = {180, 180}});
    kit::Twinkle(stand, {.at = {0, 30}, .size = {200, 220}});
    SceneObject& medal = kit::Icon(stand, "Medal", "pass_medal_lit", {.at = {0, -kTrackY}}).Object();
    // The number is the constant top level, whereas the picture comes from the last ladder row
    // when the panel is filled. The ladder has to end at MAX_BPLEVEL for the two to match.
    kit::Label(medal, "Level", kit::Face(36), {}).SetText(std::to_string(BattlePassDataController::MAX_BPLEVEL));
}

void AddHeader(SceneObject& body, BattlePassPanelController& panel) {
    constexpr float kY = -52;
    const auto bar = kit::ProgressBar(body, "Experience", {{270, kY}, {478, 56}, anchor::TopLeft});
    // ShowProgress sets the bar and its label together, and the medal at the bar's end holds the
    // level being worked toward.
    panel.imgProgressLevel = bar.slider;
    panel.txtLevelProgress = bar.label;
    SceneObject& medal = kit::Icon(bar.root, "Next", "pass_medal", {{10, 0}, {96, 96}, anchor::Right}).Object();
    panel.txtLevel = kit::Label(medal, "Level", kit::Face(32), {.size = {52, 0}});
    kit::Label(body, "Hint", kit::Note(27), {{90, kY - 6}, {660, 72}, anchor::Top}, "txt_pass_hint");
    panel.txtCountDown = AddClockTag(body, {{-180, kY}, {320, 56}, anchor::TopRight});
}

SceneObject& BuildPanel(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "SeasonPass", "txt_season_pass", {1760, 890});
    auto& panel = popup.root.Add<BattlePassPanelController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &BattlePassPanelController::OnHide);
    panel.BtnClose = popup.close.Object();
    kit::RoundButton(popup.window, "Info", Material::Sky, "glyph_info", {{28, -26}, {104, 104}, anchor::TopLeft})
        .OnClick(panel, &BattlePassPanelController::OnBtnInfoClick);
    AddHeader(popup.body, panel);

    SceneObject& scene =
        kit::Icon(popup.body, "Scenery", "pass_scenery", {{0, 8}, kSceneSize, anchor::Bottom, {0.5F, 0}}).Object();
    AddTrackName(scene, "icon_pass", "txt_pass_gold", Material::Gold, kTrackY);
    AddTrackName(scene, "icon_gift", "txt_free", Material::Sky, -kTrackY);
    // The insets match the strips of the track names and the prize. The spacing of 0 lets the
    // rails join up.
    ScrollView& ladder = kit::ScrollRow(scene, "Ladder", Placement::Fill({kNamesWidth, 3, kPrizeWidth, 3}), 0);
    panel.Content = ladder.Content();
    panel.ssc = ladder.Object().Add<ScrollSnapController>();
    panel.battlePassElement = {"Step", BuildStep};
    AddTopPrize(scene, panel);
    return popup.root;
}

}  // namespace

BattlePassController& BuildSeasonPass(UIEventController& hud) {
    const auto tile = kit::TileButton(hud.Object(), "Pass", Material::Plum, "icon_pass", "txt_pass",
                                      {.at = {kBoardShopTile.at.x, 320}, .anchor = anchor::BottomRight});
    tile.root.Add<BattlePassDataController>().uec = hud;
    auto& pass = tile.root.Add<BattlePassController>();
    pass.canvas = hud.Object();
    pass.BPPanel = {"SeasonPass", BuildPanel};
    pass.BPNoti = kit::AlertDot(tile.root, "Dot", kTileBadge);
    // No reward is announced until a check has been made; the connection below runs CheckBPNoti
    // when the HUD signals EventLevelShown.
    pass.BPNoti->SetActive(false);
    tile.button.OnClick(pass, &BattlePassController::OnClickBPBtn);
    hud.EventLevelShown.Connect(pass, &BattlePassController::CheckBPNoti);
    return pass;
}

}  // namespace dwellmix
