#include "board/info/list_item_info_panel_layout.h"

#include "board/inventory/inventory_item_controller.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

constexpr Vec2 kWindowSize{1300, 850};
constexpr float kChainHeight = 440;
constexpr float kDropsHeight = 230;
constexpr float kGap = 18;
constexpr Vec2 kLevelSpacing{52, 8};
constexpr int kSourceSlots = 3;
/// It also opens from the shop and from the inventory.
constexpr int kOverOtherPopups = layer::kSecondPopup + 50;

/// Takes the room of the drops off the window while there are none.
class WindowFitter : public Component {
public:
    explicit WindowFitter(SceneObject& drops) : drops_(drops) {}

    void OnLayout() override { Object().place.size.y = kWindowSize.y - (drops_.IsActive() ? 0 : kDropsHeight); }

private:
    SceneObject& drops_;
};

SceneObject& BuildLevel(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Level", {.size = {152, 184}});
    SceneObject& well = kit::Plate(root, "Well", "well", {{0, 12}, {152, 152}}).Object();
    auto& cell = root.Add<ListItemInfoItemController>();
    cell.goCurrent = kit::Plate(well, "Current", "well_done", Placement::Fill()).Object();
    cell.goCurrent->SetActive(false);
    cell.goNext =
        kit::Icon(well, "Next", "chain_arrow", {.at = {kLevelSpacing.x / 2, 0}, .anchor = anchor::Right}).Object();

    auto& display = root.Add<DisplayItem>();
    display.image = kit::Icon(well, "Icon", {}, {{0, 6}, {130, 130}});
    display.txtText = kit::Pill(well, "Number", kit::Material::Teal, {{0, -2}, {72, 40}, anchor::Bottom}).label;
    return root;
}

SceneObject& BuildDrop(SceneObject& parent) {
    SceneObject& root = kit::Plate(parent, "Drop", "well", {.size = {124, 124}}).Object();
    root.Add<DisplayItem>().image = kit::Icon(root, "Icon", {}, {.size = {112, 112}});
    root.Add<InventoryItemController>().Cobweeb = kit::Icon(root, "Cobweb", "status_cobweb").Object();
    return root;
}

/// A card with a heading.
SceneObject& Section(SceneObject& parent, std::string name, std::string key, const Placement& place) {
    SceneObject& card = kit::Plate(parent, std::move(name), "card", place).Object();
    kit::Label(card, "Heading", kit::Ink(32), {{0, -44}, {card.Size().x - 50, 46}, anchor::Top}, std::move(key));
    return card;
}

void BuildSources(ListItemInfoPanelController& panel, SceneObject& row) {
    constexpr Vec2 kSlotSize{290, 112};
    panel.sourceSection = Section(row, "Sources", "txt_chain_sources", {.size = {330, kChainHeight}});
    SceneObject& slots = kit::Column(*panel.sourceSection, "Slots", Placement::Fill({0, 74, 0, 22}), 2);
    for (int i = 0; i < kSourceSlots; ++i) {
        if (i == 1) {
            panel.goExtraSource = kit::Column(slots, "Extra", {}, 2);
            panel.goExtraSource->Get<LayoutGroup>()->options.fitContent = true;
        }
        SceneObject& slot = (i == 0 ? slots : *panel.goExtraSource).AddChild("Source", {.size = kSlotSize});
        kit::Plate(slot, "Well", "well_mint", {{56, 0}, {104, 104}, anchor::Left});
        panel.SourceIcons.emplace_back(kit::Icon(slot, "Icon", {}, {{56, 0}, {96, 96}, anchor::Left}));
        panel.txtSourceNames.emplace_back(
            kit::Label(slot, "Name", kit::Note(26, TextAlign::Left), Placement::Fill({120, 8, 0, 8})));
    }
}

}  // namespace

ListItemInfoPanelController& BuildChainPanel(SceneObject& parent,
                                             ListItemInfoPanelController& (*addPanel)(SceneObject&)) {
    const auto popup = kit::Popup(parent, "ChainPanel", {}, kWindowSize);
    popup.root.sortingOrder = kOverOtherPopups;
    ListItemInfoPanelController& panel = addPanel(popup.root);
    panel.view = popup.view;
    panel.txtItemName = popup.title;
    panel.pfInfoItem = {"Level", BuildLevel};
    panel.pfInfoItem1 = {"Drop", BuildDrop};
    popup.close.OnClick(panel, &ListItemInfoPanelController::OnHide);

    const float width = popup.body.Size().x;
    panel.Normal = popup.body.AddChild("Normal", Placement::Fill());
    SceneObject& row =
        kit::Row(*panel.Normal, "Chain", {{0, -14 - kChainHeight / 2}, {width, kChainHeight}, anchor::Top}, kGap);
    SceneObject& tray = kit::Plate(row, "Tray", "tray", {.size = {846, kChainHeight}}).Object();
    panel.chainList = kit::ScrollGrid(tray, "Levels", Placement::Fill({16, 16, 16, 22}),
                                      ListItemInfoPanelController::kCellsInRow, kLevelSpacing);
    panel.chainList->centreShortContent = true;
    BuildSources(panel, row);

    constexpr float kCardHeight = kDropsHeight - 4;
    panel.dropSection = Section(*panel.Normal, "Drops", "txt_chain_drops",
                                {{0, kCardHeight / 2 + 4}, {width - 6, kCardHeight}, anchor::Bottom});
    panel.TaskContentType6 =
        kit::ScrollRow(*panel.dropSection, "List", Placement::Fill({24, 62, 24, 16}), 14).Content();
    popup.window.Add<WindowFitter>(*panel.dropSection);
    return panel;
}

}  // namespace dwellmix
