// One cell of a board. The cells under the pointer choose where a drag lands.
#pragma once

#include "board/holder.h"
#include "board/item.h"
#include "platform/scene/scene_object.h"

namespace dwellmix {

class ItemController;

/// Its object is named by its row and column: "3_5".
class ItemHolder : public Component, public IHolder, public IHoverHandler, public IDropHandler {
public:
    Point GetPoint() const override { return point_; }
    bool IsEmptyHolder() override;
    ItemRecord GetChildIngameItemData() const override { return item_ ? item_->GetIngameItemData() : nullptr; }
    void SetIItem(IItem* item) override { item_ = item; }
    void SetItemController(ItemController* item);
    SceneObject& GetTransform() const override { return Object(); }
    IItem* GetIItem() const override { return item_; }
    Vec2 GetPosition() const override { return Object().Position(); }

    void OnCreate() override { point_ = Point::Parse(Object().name); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

protected:
    /// Whether `dragged` would combine with `held`, and not just push it aside.
    virtual bool Accepts(IItem& held, const IItem& dragged) const;

private:
    /// Becomes the target if it can, and answers whether its item accepts the dragged one.
    bool OfferTo(IItem& dragged);

    Point point_;
    Ref<IItem> item_;
};

}  // namespace dwellmix
