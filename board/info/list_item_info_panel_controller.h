// The popup that shows an item's merge chain, where the chain comes from, and what the item drops.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/widgets/animated_popup.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/scroll_view.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

/// One level of the chain. Needs a `DisplayItem` on its object.
class ListItemInfoItemController : public Component {
public:
    Ref<SceneObject> goNext;
    /// Marks the item that the panel was opened for.
    Ref<SceneObject> goCurrent;

    void SetUpData(std::string_view iconID, const std::string& text, bool showNext) const;
};

class ListItemInfoPanelController : public Component {
public:
    static constexpr int kCellsInRow = 4;

    Ref<AnimatedPopup> view;
    /// All of the popup's body. Another view can go beside it and take turns with it.
    Ref<SceneObject> Normal;
    Ref<ScrollView> chainList;
    Ref<SceneObject> dropSection, TaskContentType6;
    Ref<SceneObject> sourceSection, goExtraSource;
    /// An icon and a name share a parent, which is their slot.
    std::vector<Ref<Image>> SourceIcons;
    std::vector<Ref<Text>> txtSourceNames;
    Ref<Text> txtItemName;
    Template pfInfoItem, pfInfoItem1;
    /// For developers: cells show ids in place of levels.
    bool ShowIDS = false;

    virtual void OnShow(const std::string& id);
    /// Shows the items that a slot of a recipe item accepts.
    virtual void ShowListSlotItremRequired(const std::string& id, int slot);
    void SetUpData(const std::string& id);
    void OnHide();
    void RemoveAllItemInfoItemControllers() const;

protected:
    /// Appears with its sound, titled with the item's name, and with no drops listed.
    void Open(const std::string& id) const;

private:
    ListItemInfoItemController& AddChainCell() const;
    void ShowName(const std::string& id) const;
    void ShowSources(int chain) const;
    void ShowLevels(const std::string& id) const;
    void ShowDrops(const std::string& id) const;
};

}  // namespace dwellmix
