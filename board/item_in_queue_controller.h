// The button beside a board that shows the head of its reward queue, and places it when tapped.
#pragma once

#include "board/holder.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

/// Each record gets a button of its own. Needs a `DisplayItem` on its object.
class ItemInQueueController : public Component {
public:
    Ref<SceneObject> notification;
    Ref<Text> txtNumber;
    ItemRecord iid;

    void SetUpData(ItemRecord record);
    virtual void UpDateNumber();
    /// Places the item on a random free cell, if there is one.
    virtual void OnClick();

protected:
    /// Moves the record from the queue into an empty cell; this is the button's end.
    void PlaceInto(IHolder& cell);
    virtual bool SelectsPlacedItem() const { return true; }
};

}  // namespace dwellmix
