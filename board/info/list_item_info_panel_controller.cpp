/*
 * Fills the chain popup for one item id. `OnShow` opens the popup and then has `SetUpData` rebuild
 * the sources, the levels and, for producers and chests, the drops. `ShowListSlotItremRequired`
 * uses the same list for the ingredients that a slot accepts, without levels or drops. Cells are
 * instantiated from the panel's templates and destroyed before the next filling.
 */
#include "board/info/list_item_info_panel_controller.h"

#include "board/board_controller.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/ports.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/strings.h"
#include "foundation/widgets/display_item.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

constexpr float kTutorialDelay = 0.4F;
/// No bundle has an icon of this name, so it shows as the question mark.
constexpr std::string_view kHiddenIconID = "QuestionMask";

// Drops empty entries, so "a,,b" gives two ids and an empty list gives none. The results are views
// into `list`, which must outlive them.
std::vector<std::string_view> SplitIds(std::string_view list) {
    auto ids = Split(list, ',');
    std::erase(ids, std::string_view{});
    return ids;
}

bool ListsDrops(ItemType type) {
    return type == ItemType::RefillingProducer || type == ItemType::CobwebProducer || type == ItemType::Chest ||
           type == ItemType::FreeProducer;
}

}  // namespace

void ListItemInfoItemController::SetUpData(std::string_view iconID, const std::string& text, bool showNext) const {
    Object().Get<DisplayItem>()->SetUpData(ResourceHelper::GetIconSprite(iconID), text, false, !text.empty(), false);
    goNext->SetActive(showNext);
}

// Hides the drops, and only `ShowDrops` brings them back. So this has to run before `SetUpData`,
// or the drops just listed would vanish.
void ListItemInfoPanelController::Open(const std::string& id) const {
    AudioController::Instance().PlaySoundGamePlay("base_button");
    dropSection->SetActive(false);
    ShowName(id);
    view->Show();
}

void ListItemInfoPanelController::ShowName(const std::string& id) const {
    // The id is captured by copy, so the function does not depend on the caller's string.
    txtItemName->SetSource([id] { return TranslateOr("name_" + id, Translate("txt_unknown_item")); });
}

void ListItemInfoPanelController::OnShow(const std::string& id) {
    LogInfo("{}", id);
    Open(id);
    SetUpData(id);
    tween::Delay(Object(), kTutorialDelay, [] { BoardCoach().CheckFirstMergeTutorial(); });
    chainList->SetOffset(0);
}

void ListItemInfoPanelController::OnHide() {
    view->Hide();
}

// The title names the recipe item, but the sources are those of the first accepted ingredient's
// chain.
void ListItemInfoPanelController::ShowListSlotItremRequired(const std::string& id, int slot) {
    RemoveAllItemInfoItemControllers();
    Open(id);
    const std::vector<std::string> accepted = CurrentEvent().ListSlotItremType8Required(id, slot);
    for (const std::string& ingredient : accepted) AddChainCell().SetUpData(ingredient, {}, false);
    ShowSources(ItemId::Parse(AtOrEmpty(accepted, 0)).chain);
}

void ListItemInfoPanelController::SetUpData(const std::string& id) {
    ShowName(id);
    RemoveAllItemInfoItemControllers();
    ShowSources(ItemId::Parse(id).chain);
    ShowLevels(id);
    if (ListsDrops(ItemId::Parse(id).type)) ShowDrops(id);
}

void ListItemInfoPanelController::RemoveAllItemInfoItemControllers() const {
    chainList->Content().DestroyChildren();
}

ListItemInfoItemController& ListItemInfoPanelController::AddChainCell() const {
    return *Instantiate(pfInfoItem, chainList->Content()).Get<ListItemInfoItemController>();
}

// No sources hide the whole section, one shows it without `goExtraSource`, and more show both.
// Sources beyond the number of slots are left out.
void ListItemInfoPanelController::ShowSources(int chain) const {
    const KeyValueMaxLevel* row = DataController::Instance().GetInfoMaxLevel(chain);
    const auto sources = SplitIds(row ? std::string_view(row->Source) : "");
    sourceSection->SetActive(!sources.empty());
    goExtraSource->SetActive(sources.size() > 1);
    for (std::size_t slot = 0; slot < SourceIcons.size(); ++slot) {
        // The parent is the slot, so the icon and its name go together.
        SourceIcons[slot]->Object().Parent()->SetActive(slot < sources.size());
        if (slot >= sources.size()) continue;
        SourceIcons[slot]->sprite = ResourceHelper::GetIconSprite(sources[slot]);
        txtSourceNames[slot]->SetKey("name_" + std::string(sources[slot]));
    }
}

void ListItemInfoPanelController::ShowLevels(const std::string& id) const {
    const int chain = ItemId::Parse(id).chain;
    const KeyValueMaxLevel* row = DataController::Instance().GetInfoMaxLevel(chain);
    // A chain without a row still shows the item itself, with neither number nor arrow.
    if (!row) return AddChainCell().SetUpData(id, {}, false);

    const auto ids = SplitIds(row->Value);
    const int reached = BoardController::InPlay().GetCurrentUnlockItemLevel(chain);
    for (int level = 1; level <= std::ssize(ids); ++level) {
        const std::string_view levelID = ids[level - 1];
        // The opened item is shown even beyond the level reached. With level 3 reached and level 5
        // opened, 1 to 3 and 5 are visible and 4 is a question mark.
        const bool isKnown = levelID == id || level <= reached;
        // No arrow at the end of a row or after the last level: six levels in rows of four have
        // arrows after 1, 2, 3 and 5.
        const bool hasNext = level % kCellsInRow != 0 && level < std::ssize(ids);
        const auto& cell = AddChainCell();
        cell.SetUpData(isKnown ? levelID : kHiddenIconID, ShowIDS ? std::string(levelID) : std::to_string(level),
                       hasNext);
        cell.goCurrent->SetActive(levelID == id);
    }
}

// Looks in the regular data first, then in the current event's. An id found in neither returns
// before the section is shown.
void ListItemInfoPanelController::ShowDrops(const std::string& id) const {
    const ItemDataBase* row = DataController::Instance().GetItemDataBase(id);
    if (!row) row = CurrentEvent().GetEventItemDataBase(id);
    if (!row) return;
    TaskContentType6->DestroyChildren();
    dropSection->SetActive(true);
    for (const KeyValue& drop : row->DropItem) {
        auto& cell = *Instantiate(pfInfoItem1, *TaskContentType6).Get<InventoryItemController>();
        // The cobweb follows the type of the producer, not that of the drop, so all cells look
        // alike in this respect.
        cell.SetUpData(drop.Key, ItemId::Parse(id).type == ItemType::CobwebProducer);
    }
}

}  // namespace dwellmix
