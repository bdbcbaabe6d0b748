/*
 * The shared board builder does the work here, given event classes in place of the home board's
 * for cells, items, info bar, chain panel and queue button. The recipe parts are then added to two
 * of the views it has built.
 */
#include "events/board/event_board_layout.h"

#include "board/board_layout.h"
#include "events/board/item_event_controller.h"
#include "events/board/item_holder_event.h"
#include "events/board/item_in_queue_event_controller.h"
#include "events/board/recipe_layout.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/widgets/kit/art.h"

namespace dwellmix {

GameplayEventController& BuildEventBoard(SceneObject& parent, const std::string& bundle, std::string music) {
    const auto art = Haulcraft::Instance().GetBundle(bundle);
    auto& board = parent.AddChild("EventBoard", Placement::Fill()).Add<GameplayEventController>();
    board.BgMusic = std::move(music);
    // Falls back to the standard backdrop only if the bundle is absent.
    BuildBoard(board, {.backdrop = art ? art->FindSprite("backdrop") : kit::Art("board_backdrop"),
                       .cell = AddAs<ItemHolder, ItemHolderEvent>,
                       .item = AddAs<ItemController, ItemEventController>,
                       .infoBar = AddAs<InfoDetailController, EventInfoDetailController>,
                       .chainPanel = AddAs<ListItemInfoPanelController, EventListItemInfoPanelController>,
                       .queueButton = AddAs<ItemInQueueController, ItemInQueueEventController>});
    // Needs the finished board, since the lookup finds the event classes only once BuildBoard has
    // added them.
    BuildRecipeSlots(*board.Object().GetInChildren<EventInfoDetailController>());
    BuildRecipeView(*board.Object().GetInChildren<EventListItemInfoPanelController>());
    return board;
}

}  // namespace dwellmix
