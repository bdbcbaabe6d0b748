/*
 * Builds the home screen's HUD as a tree of scene objects and hands the controller references to
 * the parts that it later shows, hides or fills. The room's buttons are sorted into groups that
 * slide off the screen, each with its own animator and a MenuGroup to drive it. The board's
 * buttons go below the board's own object but report to the same controller. Tiles and badges that
 * depend on the player's progress are created inactive and wait for other code to turn them on.
 */
#include "progression/hud/home_hud_layout.h"

#include "board/game_play_controller.h"
#include "decoration/deco_layout.h"
#include "foundation/startup/tip_layout.h"
#include "foundation/widgets/kit.h"
#include "platform/scene/animator.h"
#include "progression/hud/hud_base_layout.h"
#include "progression/level/panel_level_layout.h"
#include "progression/popups/messages_layout.h"
#include "progression/ports.h"
#include "progression/rewards/rewards_layout.h"
#include "progression/tasks/task_panel_layout.h"

namespace dwellmix {
namespace {

using kit::Material;

constexpr Vec2 kSideTileSize{156, 156};
/// From a side of the screen to the middle of its column, and to that of a corner's full-sized tile.
constexpr float kColumnInset = 96;
constexpr float kCornerInset = 132;
constexpr float kColumnTop = -138;
/// Leaves room for a time tag between tiles.
constexpr float kColumnSpacing = 24;
constexpr float kSlideSeconds = 0.28F;

/// Has a screen-sized object slide away by `away`. It starts hidden.
MenuGroup Slide(SceneObject& group, Vec2 away, std::string showState, std::string hideState) {
    using enum Clip::Property;
    // Makes both clips. A fromAlpha of 0 fades from 0 to 1, and one of 1 fades from 1 to 0, while
    // the place moves between the two offsets.
    const auto between = [](Vec2 from, Vec2 to, float fromAlpha, Ease ease) {
        return Clip{kSlideSeconds,
                    {{"", X, {{0, from.x}, {kSlideSeconds, to.x, ease}}},
                     {"", Y, {{0, from.y}, {kSlideSeconds, to.y, ease}}},
                     {"", Alpha, {{0, fromAlpha}, {kSlideSeconds, 1 - fromAlpha, Ease::Linear}}}}};
    };
    auto& animator = group.Add<Animator>();
    animator.AddState(showState, between(away, {}, 0, Ease::OutCubic));
    animator.AddState(hideState, between({}, away, 1, Ease::InCubic));
    // With the hide state as the entry, the first MenuGroup::Show asks for a different state and
    // so plays the slide.
    animator.entryState = hideState;
    // The names are moved only here, because the lines above still read them. The group must hold
    // exactly the names that the animator's states were added under.
    return {animator, std::move(showState), std::move(hideState)};
}

// Each group fills the screen, so its children can be anchored to any corner and `away` moves them
// all together. The handles are written to `group`, which is a member of the controller.
SceneObject& AddGroup(UIController& hud, MenuGroup& group, const std::string& name, Vec2 away, std::string showState,
                      std::string hideState) {
    SceneObject& object = hud.Object().AddChild(name, Placement::Fill());
    group = Slide(object, away, std::move(showState), std::move(hideState));
    return object;
}

// Hands the object back, so that it can be created, hidden and stored in one expression.
SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

// Used once for the room and once for the board. Both tiles open the same panel, and each adds its
// own badge to the panel's one list, so the badges can be switched together.
SceneObject& AddTasksTile(SceneObject& parent, UIController& hud, const Placement& place) {
    const auto tile = kit::TileButton(parent, "Tasks", Material::Gold, "icon_tasks", "txt_tasks", place);
    tile.button.OnClick(*hud.TaskPanelController, &TaskPanelController::OnShow);
    hud.TaskPanelController->Notification.emplace_back(
        Hidden(kit::Badge(tile.root, "Badge", Material::Coral, kTileBadge).root));
    return tile.root;
}

// Registers the tile and its dot but leaves the click to the caller, as the room and the board
// open the shop by different calls.
Button& AddShopTile(SceneObject& parent, UIController& hud, const Placement& place) {
    const auto tile = kit::TileButton(parent, "ShopButton", Material::Sky, "icon_shop", "txt_shop", place);
    hud.goBtnShops.emplace_back(Hidden(tile.root));
    hud.shopNotifications.emplace_back(Hidden(kit::AlertDot(tile.root, "Dot", kTileBadge)));
    return tile.button;
}

// The grey counterpart of an event or season tile. It still takes clicks, which go to
// OnBtnEventDisableClick and not to the event itself.
SceneObject& AddLockedTile(SceneObject& column, UIController& hud, const char* name, const char* icon,
                           const char* key) {
    const auto tile = kit::TileButton(column, name, Material::Walnut, icon, key, {.size = kSideTileSize});
    // Relies on the tile having a child named "Icon" that carries an Image; the result of the
    // lookup is used without a test.
    tile.root.Find("Icon")->Get<Image>()->grey = true;
    kit::Icon(tile.root, "Lock", "icon_lock", kTileBadge);
    tile.button.OnClick(hud, &UIController::OnBtnEventDisableClick);
    return Hidden(tile.root);
}

void AddRightColumn(SceneObject& group, UIController& hud) {
    SceneObject& column =
        kit::Column(group, "Column", {{-kColumnInset, kColumnTop}, {}, anchor::TopRight}, kColumnSpacing, 1);
    AddShopTile(column, hud, {.size = kSideTileSize}).OnClick(hud, [] { HomeShop().OnShowShopAtHome(); });

    const auto event =
        kit::TileButton(column, "Event", Material::Plum, "icon_trophy", "txt_event", {.size = kSideTileSize});
    event.button.OnClick(hud, &UIController::OnBtnPlayEventClick);
    hud.goBtnEvent = Hidden(event.root);
    hud.txtEventTimer = AddTimeTag(event.root);
    // The tag's text sits inside a pill, so the parent is hidden; hiding the text alone would
    // leave an empty pill. The season tile's tag is not hidden here and shows as soon as its tile
    // does.
    Hidden(*hud.txtEventTimer->Object().Parent());
    // The locked tile comes right after its open counterpart in the column. Both start hidden, and
    // the controller holds a handle to each, so that either can be shown.
    hud.goBtnEventDisable = AddLockedTile(column, hud, "EventLocked", "icon_trophy", "txt_event");

    const auto season =
        kit::TileButton(column, "Season", Material::Teal, "icon_season", "txt_season", {.size = kSideTileSize});
    season.button.OnClick(hud, &UIController::OnBtnPlayHalloween);
    hud.goBtnEventSS = Hidden(season.root);
    hud.txtCountDownEndSSEvent = AddTimeTag(season.root);
    hud.goBtnEventSSDisable = AddLockedTile(column, hud, "SeasonLocked", "icon_season", "txt_season");
}

void AddOffers(SceneObject& group, UIController& hud) {
    hud.offersSlot = kit::Column(group, "Offers", {{kColumnInset, kColumnTop}, {}, anchor::TopLeft}, kColumnSpacing, 1);
    // The sale's time tag is always shown, and the tile beneath keeps clear of it and of its own badge.
    SceneObject& slot = hud.offersSlot->AddChild("SeasonSaleSlot", {.size = kOfferTileSize + Vec2{0, kTimeTagDrop}});
    // The slot is 148 wide and 148 + 27 = 175 high. The tile is pinned to its top edge, which
    // leaves the lower 27 units for the time tag.
    const auto sale = kit::TileButton(slot, "SeasonSale", Material::Coral, "icon_sale", "txt_sale",
                                      {.size = kOfferTileSize, .anchor = anchor::Top, .pivot = {0.5F, 1}});
    sale.button.OnClick(hud, [] { HomeShop().OnShowSeasonSale(); });
    hud.txtCountDownSaleEvent = AddTimeTag(sale.root);
    // The handle is to the slot and not to the tile, so hiding the sale also hides the room kept
    // for its tag.
    hud.goSSESaleBtn = Hidden(slot);
}

void AddPlay(SceneObject& group, UIController& hud) {
    // The picture itself becomes the button: the triangle and the label are its children, and
    // Clickable is put on it last.
    SceneObject& play =
        kit::Icon(group, "Play", "button_play", {.at = {-218, 116}, .anchor = anchor::BottomRight}).Object();
    // The triangle is a picture of its own, so that a long word is seen to keep clear of it.
    kit::Icon(play, "Triangle", "glyph_play", {.at = {-100, 8}});
    kit::Label(play, "Label", kit::Face(74, Material::Leaf), {.at = {58, 12}, .size = {196, 100}}, "txt_play");
    kit::Clickable(play).OnClick(hud, &UIController::OnBtnPlayClick);
    hud.goBtnPlay = play;
}

void AddRoomMenus(UIController& hud) {
    // How far each group moves when hidden, with y growing upwards. Each offset has to carry the
    // group's farthest tile past its edge of the screen.
    constexpr Vec2 kLeft{-260, 0}, kRight{260, 0}, kUp{0, 160}, kDown{0, -260};
    AddOffers(AddGroup(hud, hud.AniLeft, "Left", kLeft, "LeftOn", "LeftOff"), hud);
    AddRightColumn(AddGroup(hud, hud.AniRight, "Right", kRight, "RightOn", "RightOff"), hud);
    AddPlay(AddGroup(hud, hud.AniBotRight, "BottomRight", kDown, "BottomRightOn", "BottomRightOff"), hud);

    SceneObject& bottomLeft = AddGroup(hud, hud.AniBotLeft, "BottomLeft", kDown, "BottomLeftOn", "BottomLeftOff");
    hud.goBtnTask = AddTasksTile(bottomLeft, hud, {.at = {kCornerInset, 116}, .anchor = anchor::BottomLeft});
    BuildSelectHouseButton(bottomLeft, {{318, 102}, kSideTileSize, anchor::BottomLeft});

    // A group of its own, though it stands next to Play, so that it can slide separately from the
    // Play button.
    SceneObject& besidePlay = AddGroup(hud, hud.AniButtonRight, "BesidePlay", kDown, "BtnRightIn", "BtnRightOut");
    BuildChangeFurnitureButton(besidePlay, {{-504, 102}, kSideTileSize, anchor::BottomRight});

    // The top bar uses these same two state names. They do not clash, because each group has its
    // own animator.
    SceneObject& topRight = AddGroup(hud, hud.AniTopRight, "TopRight", kUp, "TopLeftOn", "TopLeftOff");
    hud.noticesSlot = kit::Row(topRight, "Notices", {{-156, -62}, {}, anchor::TopRight}, 14, 1);
}

// Needs the board's goGamePlay and tfInQueue to be set already, and the task panel to exist.
// Handles go both ways: the board keeps its Back and Tasks buttons, and the controller takes the
// board's queue.
void AddBoardButtons(UIController& hud, GamePlayController& board) {
    SceneObject& screen = board.goGamePlay->AddChild("BoardButtons", Placement::Fill());
    const auto back = kit::TileButton(screen, "Back", Material::Teal, "icon_house", "txt_room", kBoardBackTile);
    back.button.OnClick(hud, &UIController::OnBtnBack2DecorClick);
    board.BtnBack = back.root;
    // The first tasks are finished in the room, before the board has its own Tasks button.
    hud.TaskPanelController->Notification.emplace_back(
        Hidden(kit::Badge(back.root, "Badge", Material::Coral, kTileBadge).root));
    board.goBtnTask = AddTasksTile(screen, hud, kBoardTasksTile);
    AddShopTile(screen, hud, kBoardShopTile).OnClick(hud, &UIController::OnBtnShopInGamePlayClick);
    // Taken once, here. UIController::QueueTarget later returns it as the place where rewards fly
    // to during play on the board.
    hud.tfInQueue = board.tfInQueue;
}

void AddTopBar(UIController& hud) {
    const HudBaseParts base = BuildHudBase(hud);
    // The bar already exists, so it gets its slide directly and does not go through AddGroup.
    hud.AniTopLeft = Slide(base.topBar, {0, 160}, "TopLeftOn", "TopLeftOff");
    base.level.OnClick(hud, &UIController::OnBtnLevelCLick);
    // Joins the level panel's own dot in loginNotifications, so that CheckLoginNoti lights both.
    hud.loginNotifications.emplace_back(
        Hidden(kit::AlertDot(base.level.Object(), "LoginDot", {.at = {146, 22}, .size = {40, 40}})));

    // Stands in the corner that BuildHudBase leaves free, and slides with the bar as its child.
    Button& settings = kit::RoundButton(base.topBar, "Settings", Material::Teal, "icon_gear",
                                        {.at = {-84, -64}, .anchor = anchor::TopRight});
    settings.OnClick(hud, [] { HomeSettings().Init(); });
    hud.goBtnSettings = settings.Object();
    // It stays behind when the shop lifts the counters.
    hud.goBtnSettings->sortingOrder = layer::kHud;
}

SceneObject& AddLongLoading(SceneObject& parent) {
    SceneObject& screen = kit::Layer(parent, "LongLoading", layer::kLoading);
    // Keeps taps from reaching the HUD beneath while the screen is up.
    screen.SetTakesPointer(true);
    kit::Backdrop(screen, kit::Art("loading_backdrop"));
    kit::Icon(screen, "House", "moving_in", {.at = {0, 112}});
    kit::Twinkle(screen, {.at = {0, 150}, .size = {760, 360}});
    kit::Label(screen, "Caption", kit::Face(56), {.at = {0, -156}, .size = {900, 0}}, "txt_loading");
    // UIController::ShowRideau looks for a TipController among this screen's descendants and uses
    // it without a test, so the tip card has to stay below this screen.
    BuildTipCard(screen, {.at = {0, -320}});
    return Hidden(screen);
}

}  // namespace

// The order matters. The task panel must come before the room menus and the board buttons, which
// add badges to it, and the level panel before its dot is read. The controller belongs to the new
// root object, and the caller gets a reference only.
UIController& BuildHomeHud(SceneObject& parent, GamePlayController& board) {
    SceneObject& root = kit::Layer(parent, "Hud", layer::kHud);
    auto& hud = root.Add<UIController>();
    hud.TaskPanelController = BuildTaskPanel(root);
    hud.PanelLevelController = BuildLevelPanel(root);
    hud.loginNotifications.emplace_back(hud.PanelLevelController->loginDot);
    hud.PanelInfomationController = BuildInformationPanel(root);
    hud.RewardPanelController = BuildRewardPanel(root, hud);
    hud.longLoading = AddLongLoading(root);
    AddRoomMenus(hud);
    AddTopBar(hud);
    AddBoardButtons(hud, board);
    return hud;
}

}  // namespace dwellmix
