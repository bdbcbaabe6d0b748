/*
 * Builds the object tree of a merge board and wires its controllers together. BuildBoard makes
 * what boards share, taking the component classes from BoardParts, and stores the results in the
 * controller's fields. BuildMainBoard calls it first, because the preloading, the staged reveal
 * and the inventory button all read those fields. Items and queue buttons are not made here: the
 * board receives functions that build them on demand.
 */
#include "board/board_layout.h"

#include <fmt/format.h>

#include "board/info/info_detail_layout.h"
#include "board/info/list_item_info_panel_layout.h"
#include "board/inventory/inventory_layout.h"
#include "board/item/item_effects_layout.h"
#include "board/item/item_layout.h"
#include "foundation/toolkit/smart_pool.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

constexpr Vec2 kTrayPosition{0, 12};
constexpr Vec2 kInfoBarPosition{0, -474};

SceneObject& BuildCells(SceneObject& tray, const BoardParts& parts) {
    SceneObject& cells = tray.AddChild("Cells");
    for (int index = 0; index < kBoardCells; ++index) {
        const Point point = Point::FromArrayIndex(index);
        // X counts rows and Y counts columns. The point (kBoardRows / 2, kBoardColumns / 2) lands
        // at {0, 0}, and a row further on lies one cell lower. The halves are whole numbers: seven
        // columns, say, would give offsets from -3 to 3.
        const Vec2 fromCentre(point.Y - kBoardColumns / 2, kBoardRows / 2 - point.X);
        parts.cell(cells.AddChild(fmt::format("{}_{}", point.X, point.Y), {fromCentre * kCellSize, Vec2{kCellSize}}));
    }
    return cells;
}

SceneObject& BuildQueueButton(SceneObject& parent, const BoardParts& parts) {
    const auto tile = kit::TileButton(parent, "BtnQueue", kit::Material::Plum, {}, "txt_rewards", {});
    SceneObject& icon = *tile.root.Find("Icon");
    // Set before the glow is made, which copies the icon's position and is a little larger than
    // it.
    icon.place.size = {116, 116};
    kit::Pulse(icon);
    // Moved to the first place among its siblings, so that it is drawn behind the icon although it
    // is made later.
    kit::Icon(tile.root, "Glow", "glow", {icon.place.at, {140, 140}}).Object().SetSiblingIndex(0);
    tile.root.Add<DisplayItem>().image = icon.Get<Image>();

    const auto badge = kit::Badge(tile.root, "Count", kit::Material::Sky, {.at = {64, 72}});
    ItemInQueueController& button = parts.queueButton(tile.root);
    // The controller gets the badge's root and its label separately, so it can show or hide the
    // whole badge and still change the number.
    button.notification = badge.root;
    button.txtNumber = badge.label;
    tile.button.OnClick(button, &ItemInQueueController::OnClick);
    return tile.root;
}

/// The first showing of the board then makes nothing, behind curtains that are already opening.
void PreloadItems(const BoardController& board) {
    auto& preload = board.Object().Add<InstantiteSpawPrefabs>();
    // Reads pfIem, so BuildBoard must have set it by now.
    preload.fpItem = board.pfIem;
    for (const ItemEffectTemplate& effect : ItemEffectTemplates()) preload.fpItemEffect.push_back(effect.prefab);
}

}  // namespace

void BuildBoard(BoardController& board, const BoardParts& parts) {
    SceneObject& screen = kit::Layer(board.Object(), "GameBoard", layer::kBoard);
    board.goGamePlay = screen;
    kit::Backdrop(screen, parts.backdrop).Object().SetTakesPointer(true);
    SceneObject& tray = kit::Icon(screen, "Tray", "board_tray", {.at = kTrayPosition}).Object();
    board.itemHoldersContain = BuildCells(tray, parts);

    board.InfoDetailController = parts.infoBar(screen.AddChild("InfoBar", {.at = kInfoBarPosition}));
    BuildInfoBar(*board.InfoDetailController);
    // Hangs from the board's own object, not from the screen, so hiding goGamePlay does not hide
    // it.
    board.ListItemInfoPanelController = BuildChainPanel(board.Object(), parts.chainPanel);
    board.tfInQueue = screen.AddChild("InQueue", {.at = {132, -260}, .anchor = anchor::TopLeft});

    // The function runs long after BuildBoard has returned, so it holds its own copy of parts. A
    // reference would dangle, as BuildMainBoard passes a temporary.
    board.pfInQueueItem = {"BtnQueue",
                           [parts](SceneObject& parent) -> SceneObject& { return BuildQueueButton(parent, parts); }};
    // Only the function that adds the controller is captured. BuildItem then fills in the object
    // for whichever class that function chose.
    board.pfIem = {"Item", [addItem = parts.item](SceneObject& parent) -> SceneObject& {
                       SceneObject& object = parent.AddChild("Item");
                       BuildItem(addItem(object));
                       return object;
                   }};
}

GamePlayController& BuildMainBoard(SceneObject& parent) {
    auto& board = parent.AddChild("MainBoard", Placement::Fill()).Add<GamePlayController>();
    board.BgMusic = "music_home";
    // Only the backdrop is named; the other parts keep their defaults, which are the plain
    // classes.
    BuildBoard(board, {.backdrop = kit::Art("board_backdrop")});
    PreloadItems(board);
    // It is shown behind curtains that part a moment later: its largest pictures are made in frames of their own.
    kit::RevealInTurnWhenShown(*board.goGamePlay,
                               {board.goGamePlay->Find("Tray"), board.InfoDetailController->Object()});

    // Made before the button, which needs the panel it belongs to.
    board.InventoryPanelController = BuildInventoryPanel(board.Object());
    board.BtnInventory = BuildInventoryButton(*board.goGamePlay, *board.InventoryPanelController,
                                              {.at = {-132, 320}, .anchor = anchor::BottomRight});
    // IsInGamePlay reads this same flag, so the board starts out of play.
    board.goGamePlay->SetActive(false);
    return board;
}

}  // namespace dwellmix
