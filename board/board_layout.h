// The screen of a merge board: backdrop, tray, cells, info bar, chain panel and the place of the reward queue.
#pragma once

#include "board/game_play_controller.h"
#include "board/info/info_detail_controller.h"
#include "board/info/list_item_info_panel_controller.h"
#include "board/item/item_controller.h"
#include "board/item_holder.h"
#include "board/item_in_queue_controller.h"

namespace dwellmix {

template <class Base, class Derived = Base>
Base& AddAs(SceneObject& object) {
    return object.Add<Derived>();
}

/// A board of another kind names its own classes: `{.item = AddAs<ItemController, ItemEventController>}`.
struct BoardParts {
    Sprite backdrop;
    ItemHolder& (*cell)(SceneObject&) = AddAs<ItemHolder>;
    ItemController& (*item)(SceneObject&) = AddAs<ItemController>;
    InfoDetailController& (*infoBar)(SceneObject&) = AddAs<InfoDetailController>;
    ListItemInfoPanelController& (*chainPanel)(SceneObject&) = AddAs<ListItemInfoPanelController>;
    ItemInQueueController& (*queueButton)(SceneObject&) = AddAs<ItemInQueueController>;
};

/// Builds below the board's own object, which is as large as the screen and stays shown.
void BuildBoard(BoardController& board, const BoardParts& parts);

/// The home screen's board with its inventory, hidden until `InitGameBoard`.
GamePlayController& BuildMainBoard(SceneObject& parent);

}  // namespace dwellmix
