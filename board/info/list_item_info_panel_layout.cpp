/*
 * Builds the chain popup and connects it to a controller that the caller's `addPanel` creates.
 * `BuildLevel` and `BuildDrop` are handed over as templates, from which the controller makes cells
 * whenever it is filled. `WindowFitter` reads at layout which sections the controller has left
 * active and sizes the window to match. The sizes below therefore describe the fullest state, and
 * smaller ones are derived from it.
 */
#include "board/info/list_item_info_panel_layout.h"

#include "board/inventory/inventory_item_controller.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

constexpr Vec2 kWindowSize{1300, 850};
constexpr float kChainHeight = 440;
// Serves as the limit for the content and as the height of the shortened tray. One row of cells is
// 184 high and stays below it; two rows with their spacing take 376 and do not.
constexpr float kOneRowHeight = 270;
constexpr float kSourcesWidth = 330;
constexpr float kDropsHeight = 230;
constexpr float kGap = 18;
constexpr Vec2 kLevelSpacing{52, 8};
constexpr int kSourceSlots = 3;
/// It also opens from the shop and from the inventory.
constexpr int kOverOtherPopups = layer::kSecondPopup + 50;

/// Closes the window up around what there is to show. A chain without sources has their room, too.
class WindowFitter : public Component {
public:
    WindowFitter(const ListItemInfoPanelController& panel, SceneObject& tray) : panel_(panel), tray_(tray) {}

    // Heights are taken off the full 850. One row with neither sources nor drops gives 850 - 170 -
    // 230 = 450; several rows without drops give 620. Starting from the constants, not from the
    // current size, keeps repeated passes from shrinking the window further.
    void OnLayout() override {
        const bool hasSources = panel_.sourceSection->IsActive();
        const bool isOneRow = panel_.chainList->Content().Size().y < kOneRowHeight;
        // Sources keep the full height because their card is that tall. So does a hidden `Normal`,
        // whose place another view may have taken.
        const float height = panel_.Normal->IsActive() && isOneRow && !hasSources ? kOneRowHeight : kChainHeight;
        // Relies on the tray being a direct child of the chain row.
        SceneObject& row = *tray_.Parent();
        row.place.size.y = height;
        tray_.place.size = {row.place.size.x - (hasSources ? kSourcesWidth + kGap : 0), height};
        // The drops lie inside `Normal`, so this asks about the scene: when `Normal` is hidden
        // they take no room, even if their own flag is still on.
        const bool hasDrops = panel_.dropSection->IsActiveInScene();
        Object().place.size.y = kWindowSize.y - (kChainHeight - height) - (hasDrops ? 0 : kDropsHeight);
    }

private:
    const ListItemInfoPanelController& panel_;
    SceneObject& tray_;
};

// The well is 152 high in a cell of 184 and raised by 12, which leaves 28 beneath it for the
// number that hangs over its lower edge.
SceneObject& BuildLevel(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Level", {.size = {152, 184}});
    SceneObject& well = kit::Plate(root, "Well", "well", {{0, 12}, {152, 152}}).Object();
    auto& cell = root.Add<ListItemInfoItemController>();
    cell.goCurrent = kit::Plate(well, "Current", "well_done", Placement::Fill()).Object();
    // `ShowLevels` sets this for every cell it adds. Cells for accepted ingredients never touch it
    // and rely on this start value.
    cell.goCurrent->SetActive(false);
    // Half the spacing past the well's right edge is the middle of the gap between two cells.
    cell.goNext =
        kit::Icon(well, "Next", "chain_arrow", {.at = {kLevelSpacing.x / 2, 0}, .anchor = anchor::Right}).Object();

    // The cell's `SetUpData` looks this component up on the same object.
    auto& display = root.Add<DisplayItem>();
    display.image = kit::Icon(well, "Icon", {}, {{0, 6}, {130, 130}});
    display.txtText = kit::Pill(well, "Number", kit::Material::Teal, {{0, -2}, {72, 40}, anchor::Bottom}).label;
    return root;
}

// Reuses the inventory's cell for its picture and cobweb only. No click is connected, as the
// cell's `OnItemClick` needs an `InventoryPanelController` above it.
SceneObject& BuildDrop(SceneObject& parent) {
    SceneObject& root = kit::Plate(parent, "Drop", "well", {.size = {124, 124}}).Object();
    SceneObject& cobweb = kit::Icon(root, "Cobweb", "cell_dusty", {.size = {128, 128}}).Object();
    kit::Icon(cobweb, "Threads", "status_cobweb", {.size = {124, 124}});
    root.Add<InventoryItemController>().Cobweeb = cobweb;
    root.Add<DisplayItem>().image = kit::Icon(root, "Icon", {}, {.size = {112, 112}});
    return root;
}

/// A card with a heading.
SceneObject& Section(SceneObject& parent, std::string name, std::string key, const Placement& place) {
    SceneObject& card = kit::Plate(parent, std::move(name), "card", place).Object();
    // The heading's width comes from the card's size at this moment, so `place` needs a fixed
    // size.
    kit::Label(card, "Heading", kit::Ink(32), {{0, -44}, {card.Size().x - 50, 46}, anchor::Top}, std::move(key));
    return card;
}

void BuildSources(ListItemInfoPanelController& panel, SceneObject& row) {
    constexpr Vec2 kSlotSize{290, 112};
    panel.sourceSection = Section(row, "Sources", "txt_chain_sources", {.size = {kSourcesWidth, kChainHeight}});
    // Between the insets remain 440 - 74 - 22 = 344, enough for three slots of 112 with two gaps
    // of 2, which take 340.
    SceneObject& slots = kit::Column(*panel.sourceSection, "Slots", Placement::Fill({0, 74, 0, 22}), 2);
    for (int i = 0; i < kSourceSlots; ++i) {
        // The second and third slots share one column, so `ShowSources` can remove both by hiding
        // a single object. It must exist before the second slot is added to it.
        if (i == 1) {
            panel.goExtraSource = kit::Column(slots, "Extra", {}, 2);
            panel.goExtraSource->Get<LayoutGroup>()->options.fitContent = true;
        }
        SceneObject& slot = (i == 0 ? slots : *panel.goExtraSource).AddChild("Source", {.size = kSlotSize});
        kit::Plate(slot, "Well", "well_mint", {{56, 0}, {104, 104}, anchor::Left});
        // The icon is a child of the slot, not of the well, because `ShowSources` hides the icon's
        // parent to hide the slot. Icon and name are appended in the same pass, so one index fits
        // both lists.
        panel.SourceIcons.emplace_back(kit::Icon(slot, "Icon", {}, {{56, 0}, {96, 96}, anchor::Left}));
        panel.txtSourceNames.emplace_back(
            kit::Label(slot, "Name", kit::Note(26, TextAlign::Left), Placement::Fill({120, 8, 0, 8})));
    }
}

}  // namespace

// `addPanel` may add a derived controller; its virtual methods still apply through the base
// reference returned here.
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

    const float width = popup.body.Size().x - 6;
    panel.Normal = popup.body.AddChild("Normal", Placement::Fill());
    SceneObject& row =
        kit::Row(*panel.Normal, "Chain", {{0, -14}, {width, kChainHeight}, anchor::Top, {0.5F, 1}}, kGap);
    // This width assumes that sources are shown; `WindowFitter` gives the tray their 330 and the
    // gap of 18 when they are not.
    SceneObject& tray =
        kit::Plate(row, "Tray", "tray", {.size = {width - kSourcesWidth - kGap, kChainHeight}}).Object();
    // `ShowLevels` uses the same constant to leave out the arrow at a row's end, so the grid must
    // not get a column count of its own.
    panel.chainList = kit::ScrollGrid(tray, "Levels", Placement::Fill({16, 16, 16, 22}),
                                      ListItemInfoPanelController::kCellsInRow, kLevelSpacing);
    panel.chainList->centreShortContent = true;
    BuildSources(panel, row);

    constexpr float kCardHeight = kDropsHeight - 4;
    // The card is 226 high and its centre lies 113 + 4 above the bottom, so it reaches from 4 to
    // 230, just the height that `WindowFitter` removes.
    panel.dropSection = Section(*panel.Normal, "Drops", "txt_chain_drops",
                                {{0, kCardHeight / 2 + 4}, {width, kCardHeight}, anchor::Bottom});
    panel.TaskContentType6 =
        kit::ScrollRow(*panel.dropSection, "List", Placement::Fill({24, 62, 24, 16}), 14).Content();
    popup.window.Add<WindowFitter>(panel, tray);
    return panel;
}

}  // namespace dwellmix
