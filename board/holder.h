// A cell, as boards, items and tutorials see it.
#pragma once

#include "foundation/records/ingame_item_data.h"
#include "platform/geometry.h"

namespace dwellmix {

class IItem;
class SceneObject;

class IHolder {
public:
    virtual ~IHolder() = default;

    virtual Point GetPoint() const = 0;
    /// No item's view sits in it, which is also so while its item is in the player's hand.
    virtual bool IsEmptyHolder() = 0;
    /// Null when it holds no item.
    virtual ItemRecord GetChildIngameItemData() const = 0;
    virtual void SetIItem(IItem* item) = 0;
    /// The parent of its item's view. It goes on working under another parent, such as a tutorial's overlay.
    virtual SceneObject& GetTransform() const = 0;
    virtual IItem* GetIItem() const = 0;
    virtual Vec2 GetPosition() const = 0;
};

}  // namespace dwellmix
