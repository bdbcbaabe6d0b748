/*
 * Builds the level popup as two pages over the same area, one for the level and its rewards, one
 * for the account and the houses, with tabs above them. The helpers create the widgets and store
 * references to them in the controller, whose methods answer the clicks. Because each helper
 * writes into that controller, BuildLevelPanel adds it first, and it makes each page before the
 * helper that fills it.
 */
#include "progression/level/panel_level_layout.h"

#include "decoration/room_pictures.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/kit.h"
#include "progression/level/profile_pic_controller.h"
#include "progression/ports.h"
#include "progression/rewards/rewards_layout.h"

namespace dwellmix {
namespace {

using kit::Material;

// A gold and a walnut button lie at the same place for each tab, so one of each pair has to be
// hidden at a time. Only the walnut one gets a click handler, as it stands for the page that is
// not open.
void AddTabs(SceneObject& body, PanelLevelController& panel) {
    const auto tab = [&body](const char* name, Material material, const char* key, float x) {
        return kit::TextButton(body, name, material, key, {{x, -52}, {340, 96}, anchor::Top});
    };
    panel.goTabLevelOn = tab("LevelTabOn", Material::Gold, "txt_level", -180).root;
    panel.goTabLevelOff = tab("LevelTab", Material::Walnut, "txt_level", -180)
                              .button.OnClick(panel, &PanelLevelController::OnBtnTabLevelClick)
                              .Object();
    panel.goTabProfileOn = tab("ProfileTabOn", Material::Gold, "txt_profile", 180).root;
    panel.goTabProFileOff = tab("ProfileTab", Material::Walnut, "txt_profile", 180)
                                .button.OnClick(panel, &PanelLevelController::OnBtnTabProfileClick)
                                .Object();
    // Hangs on the walnut profile tab and not on the page, so it is out of sight whenever that tab
    // is hidden.
    panel.loginDot = kit::AlertDot(*panel.goTabProFileOff, "LoginDot", {{-14, -14}, {48, 48}, anchor::TopRight});
    panel.loginDot->SetActive(false);
}

void AddLevelTab(SceneObject& page, PanelLevelController& panel) {
    const auto bar = kit::ProgressBar(page, "Experience", {{70, -96}, {660, 76}, anchor::Top});
    panel.imgProgressBar = bar.slider;
    panel.txtEXP = bar.label;
    SceneObject& star = kit::Icon(page, "Star", "level_star", {{-300, -90}, {196, 196}, anchor::Top}).Object();
    panel.txtLevel = kit::Label(star, "Number", kit::Face(64, Material::Gold), {.at = {0, -5}, .size = {104, 0}});

    // Shared by the reward card and the trophy card, which cover each other exactly; the
    // controller must not leave both active.
    const Placement middle{{0, -334}, {1000, 284}, anchor::Top};
    panel.goRewards = kit::Plate(page, "Rewards", "card", middle).Object();
    kit::Label(*panel.goRewards, "Caption", kit::Note(28), {{0, -32}, {900, 40}, anchor::Top}, "txt_level_rewards");
    panel.Contain = kit::Row(*panel.goRewards, "Cells", {.at = {0, -18}}, 22);
    panel.pfItemReward = RewardCellTemplate({176, 196});
    panel.goTopLevel = kit::Plate(page, "TopLevel", "card_gold", middle).Object();
    kit::Icon(*panel.goTopLevel, "Trophy", "icon_trophy", {.size = {210, 210}});
    kit::Twinkle(*panel.goTopLevel, {.size = {420, 220}});

    const auto levelUp =
        kit::TextButton(page, "LevelUp", Material::Leaf, "txt_level_up", {{0, 70}, {420, 120}, anchor::Bottom});
    levelUp.button.OnClick(panel, &PanelLevelController::OnBtnLevelUpClick);
    panel.BtnLevelUp = levelUp.root;
    // Overlaps the level-up button at the bottom of the page, so the hint and the button are not
    // meant to be seen together.
    panel.txtHint = kit::Label(page, "Hint", kit::Note(32), {{0, 72}, {900, 100}, anchor::Bottom});
}

void AddAccount(SceneObject& page, PanelLevelController& panel) {
    SceneObject& card = kit::Plate(page, "Account", "card", {{190, -4}, {372, 604}, anchor::Left}).Object();
    SceneObject& portrait = card.AddChild("Portrait", {{0, -130}, {208, 208}, anchor::Top});
    // The controller component goes on the picture and not on the portrait, since it replaces the
    // sprite of the Image beside it. Until then the blank profile shows.
    kit::Icon(portrait, "Picture", "profile_blank", Placement::Fill(Insets::All(14)))
        .Object()
        .Add<ProfilePicController>();
    kit::Icon(portrait, "Frame", "profile_frame", Placement::Fill());
    TextStyle name = kit::Ink(34);
    // The name is the player's own text, so markup in it must appear as plain letters and not
    // change the label.
    name.rich = false;
    panel.txtPlayerName = kit::Label(card, "PlayerName", name, {{0, -268}, {330, 50}, anchor::Top});

    const auto figure = [&card](const char* objectName, const char* icon, const char* key, float y) -> Text& {
        SceneObject& line = kit::Plate(card, objectName, "well", {{0, y}, {324, 72}, anchor::Top}).Object();
        Text& value = kit::Label(line, "Value", kit::Ink(30, TextAlign::Right), {{-74, 0}, {116, 44}, anchor::Right});
        kit::Icon(line, "Icon", icon, {{40, 0}, {60, 60}, anchor::Left});
        kit::Label(line, "Caption", kit::Note(26, TextAlign::Left), {{132, 0}, {112, 36}, anchor::Left}, key);
        return value;
    };
    panel.txtLevelPanel = figure("LevelReached", "icon_exp", "txt_level", -342);
    panel.txtTaskComplete = figure("TasksDone", "icon_tasks", "txt_tasks", -424);

    // The log-in button and both log-out buttons land on this one spot, so just the one that fits
    // the current login may be active.
    const auto button = [&card](const char* objectName, Material material, const char* key) -> Button& {
        return kit::TextButton(card, objectName, material, key, {{0, 76}, {324, 104}, anchor::Bottom}).button;
    };
    panel.logInBtn =
        button("LogIn", Material::Sky, "txt_log_in").OnClick(panel, &PanelLevelController::OnLoginClick).Object();
    panel.logOutBtn =
        button("LogOut", Material::Coral, "txt_log_out").OnClick(panel, &PanelLevelController::OnClickLogOut).Object();
    // Takes a lambda because the log-out dialog needs an argument: the panel's parent, which makes
    // the dialog a matter of the panel's surroundings and not of its own contents.
    panel.btnLogOutApple = button("LogOutApple", Material::Coral, "txt_log_out")
                               .OnClick(panel, [&panel] { HomeAccount().ShowLogOut(*panel.Object().Parent()); })
                               .Object();
}

// The number of cards is the highest apartment number among the tasks plus one. Tasks in
// apartments 0, 0, 1 and 3 give 4 cards, with one for apartment 2 although it has no task; an
// empty list gives none. The task list must be loaded before the panel is built, as the cards are
// made just once here.
void AddApartments(SceneObject& page, PanelLevelController& panel) {
    int apartments = 0;
    for (const GameTask& task : DataController::Instance().ListGameTasksData) {
        apartments = std::max(apartments, TaskId::Parse(task.TaskID).apartment + 1);
    }
    // The account card is centred at 190 and 372 wide, so it ends at 376; the inset of 384 keeps
    // the list 8 clear of it.
    SceneObject& list = kit::ScrollColumn(page, "Houses", Placement::Fill({384, 0, 0, -8}), 12).Content();
    for (int apartment = 0; apartment < apartments; ++apartment) {
        const std::string id = HouseIdText(apartment);
        SceneObject& card = kit::Plate(list, id, "card", {.size = {632, 296}}).Object();
        SceneObject& place = card.AddChild("Place", {{172, 3}, {304, 214}, anchor::Left});
        place.AddChild("Picture", Placement::Fill(Insets::All(7))).Add<Image>(PlacePicture(id));
        kit::Plate(place, "Frame", "picture_frame", Placement::Fill());
        TextStyle name = kit::Ink(32);
        name.wrap = true;
        kit::Label(card, "Name", name, {{-156, 44}, {270, 96}, anchor::Right}, "NAME_" + id);
        const auto bar = kit::ProgressBar(card, "Progress", {{-156, -50}, {264, 54}, anchor::Right});
        // Every pass appends to both lists, which keeps a position in them equal to the
        // apartment's number. Skipping a card would shift all the later ones.
        panel.tasksProgressBar.emplace_back(bar.slider);
        panel.taskPercent.emplace_back(bar.label);
    }
}

}  // namespace

PanelLevelController& BuildLevelPanel(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "LevelPanel", "txt_progress", kit::kOverPopupSize);
    auto& panel = popup.root.Add<PanelLevelController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &PanelLevelController::OnHide);
    AddTabs(popup.body, panel);
    // The tabs are centred 52 below the top and 96 high, so they end at 100, and both pages start
    // 8 below that.
    panel.goLevel = popup.body.AddChild("LevelPage", Placement::Fill({0, 108, 0, 0}));
    AddLevelTab(*panel.goLevel, panel);
    panel.goProfile = popup.body.AddChild("ProfilePage", Placement::Fill({0, 108, 0, 0}));
    AddAccount(*panel.goProfile, panel);
    AddApartments(*panel.goProfile, panel);
    return panel;
}

}  // namespace dwellmix
