/*
 * Puts the queued item on the given cell if that cell exists and is free, and otherwise acts like
 * an ordinary click.
 */
#include "events/board/item_in_queue_event_controller.h"

#include "board/board_controller.h"
#include "platform/log.h"

namespace dwellmix {

void ItemInQueueEventController::TutorialOnClick(Point p) {
    LogInfo("TutorialOnClick {}_{}", p.X, p.Y);
    const auto& board = BoardController::InPlay();
    IHolder* cell = board.GetItemHolder(p);
    cell&& board.IsFreeCell(*cell) ? PlaceInto(*cell) : OnClick();
}

}  // namespace dwellmix
