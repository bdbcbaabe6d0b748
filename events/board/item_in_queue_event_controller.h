// The button of an event's reward queue, which leaves the selection as it is.
#pragma once

#include "board/item_in_queue_controller.h"

namespace dwellmix {

class ItemInQueueEventController : public ItemInQueueController {
public:
    /// Places the item on that cell, or on any free one when it is taken.
    void TutorialOnClick(Point p);

private:
    bool SelectsPlacedItem() const override { return false; }
};

}  // namespace dwellmix
