/*
 * Keeps two lists in step: the saved records, which decide what stands where and which cells are
 * free, and the views in `ItemControllers`, which show them. OnCreate collects the cells,
 * InitInGameData binds a save, and the first InitGameBoard builds a view for each record. Later
 * items pass through SpawnItemController, which stores the record before it makes the view.
 * Leaving takes two separate calls, RemoveIngameItemData for the record and RemoveItemController
 * for the view; neither makes the other.
 */
#include "board/board_controller.h"

#include <algorithm>

#include "board/info/info_detail_controller.h"
#include "board/info/list_item_info_panel_controller.h"
#include "board/item_in_queue_controller.h"
#include "board/rules/cells.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/smart_pool.h"
#include "platform/random.h"
#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

constexpr float kSubTypeDropDelay = 0.05F;
constexpr float kMoveLockSeconds = 0.5F;

// Answers the first match in the order in which the items came, or null.
template <class Matches>
IItem* FindItem(const std::vector<Ref<IItem>>& items, Matches matches) {
    const auto found = std::ranges::find_if(items, [&](IItem* item) { return matches(*item->GetIngameItemData()); });
    return found == items.end() ? nullptr : found->Get();
}

// Keeps the order of the points; a point off the board would put a null into the list.
std::vector<IHolder*> CellsAt(const BoardController& board, const std::vector<Point>& points) {
    std::vector<IHolder*> cells;
    for (const Point point : points) cells.push_back(board.GetItemHolder(point));
    return cells;
}

}  // namespace

BoardController& BoardController::InPlay() {
    return *Ref(dynamic_cast<BoardController*>(&BoardInPlay()));
}

void BoardController::OnCreate() {
    Port<IBoardInPlay>::Bind(*this);
    mainSave_ = DataController::Instance().ShareGameData();
    // The children must stand in reading order, since GetItemHolder takes a point's array index as
    // the position in this list.
    for (IHolder* cell : itemHoldersContain->GetAllInChildren<IHolder>()) ItemHolders.emplace_back(cell);
}

void BoardController::OnStart() {
    GlobalTimer::Instance().SubcribeITimer(*this);
    AudioController::Instance().PlayMusic(BgMusic, true);
    OnShowInfo(nullptr);
}

void BoardController::ReturnDraggedItem() const {
    if (CurrentMoveItem) CurrentMoveItem->DoResetLocalPosition();
}

void BoardController::InitInGameData(std::shared_ptr<BoardSave> save) {
    // Once built, the views show records of the bound save; another save would leave them showing
    // records that its lists do not hold.
    if (isInit_) return;
    save_ = std::move(save);
    mainSave_ = DataController::Instance().ShareGameData();
}

void BoardController::InitGameBoard() {
    goGamePlay->SetActive(true);
    if (!isInit_) BuildItems();
    // Runs after the first build too, so new and old views alike end up refreshed from their
    // records.
    ForEachItem(&IItem::ReSetUpData);
    ClearSelection();
}

void BoardController::BuildItems() {
    // Comes before any view is made, so that the views and the queue's button are built from the
    // settled lists.
    SettleBoard(IIDOnBoard(), ListItemInQueue());
    // A copy: a producer that turns out to be used up leaves the list.
    for (const ItemRecord& record : ItemRecords(IIDOnBoard())) AddView(record, *GetItemHolder(*record->Point));
    InitInQueueItem();
    CheckSubTypeDrop();
    // Set last: until here SpawnOnRandomCell does nothing, and InitInGameData still accepts
    // another save.
    isInit_ = true;
}

// Each call uses up one entry of the save, from the front: a script of two drops answers the
// first, then the second, then an empty string. An unknown root answers empty as well.
std::string BoardController::GetInitItemID(std::string_view rootID) {
    InitItemIDs* script = FindBy(save_->ListInitItemIDs, &InitItemIDs::ItemIDRoots, rootID);
    if (!script || script->DropIDs.empty()) return {};
    std::string id = std::move(script->DropIDs.front());
    script->DropIDs.erase(script->DropIDs.begin());
    return id;
}

int BoardController::GetCurrentUnlockItemLevel(int chain) const {
    const KeyValue* reached = FindBy(mainSave_->CurrentUnlockItemLevel, &KeyValue::Key, std::to_string(chain));
    // A chain without an entry counts as level 0.
    return reached ? reached->GetValueToInt() : 0;
}

void BoardController::SetCurrentUnlockItemLevel(int chain, int level) {
    KeyValues& levels = mainSave_->CurrentUnlockItemLevel;
    if (KeyValue* reached = FindBy(levels, &KeyValue::Key, std::to_string(chain))) {
        // With level 5 reached, a call with 3 leaves 5 and a call with 6 stores 6.
        reached->Value = std::to_string(std::max(level, reached->GetValueToInt()));
    } else {
        levels.push_back({std::to_string(chain), std::to_string(level)});
    }
}

void BoardController::SetCurrentUnlockItemLevel(std::string_view id) {
    const ItemId parts = ItemId::Parse(id);
    SetCurrentUnlockItemLevel(parts.chain, parts.level);
}

const ItemDataBase* BoardController::GetItemDataBase(std::string_view id) const {
    return DataController::Instance().GetItemDataBase(id);
}

const ItemDataBase& BoardController::RowOrBlank(std::string_view id) const {
    // Static, so that the reference stays valid after the return; all unknown ids share this one
    // row.
    static const ItemDataBase blank;
    const ItemDataBase* row = GetItemDataBase(id);
    return row ? *row : blank;
}

bool BoardController::TaskConditionContainItem(std::string_view id) const {
    return DataController::Instance().TaskConditionContainItem(id);
}

bool BoardController::CanDropBubble() const {
    return DataController::Instance().CanDropBubble;
}

IHolder* BoardController::GetItemHolder(Point point) const {
    // The check must come before the index, as a point off the board has no place in the list.
    return point.IsOnBoard() ? ItemHolders[point.ToArrayIndex()].Get() : nullptr;
}

IItem* BoardController::GetItemController(std::string_view instanceID) const {
    return FindItem(ItemControllers, [&](const IngameItemData& item) { return item.InstanceID == instanceID; });
}

IItem* BoardController::GetItemControllerByItemID(std::string_view id) const {
    return FindItem(ItemControllers, [&](const IngameItemData& item) { return item.ID == id && item.IsFree(); });
}

IHolder* BoardController::GetEmptyItemHolderNearest(Point point) const {
    const auto nearest = NearestCell(FreeCells(IIDOnBoard()), point);
    // When no nearest cell is found, the random pick may still give the cell at `point` itself, if
    // that is the last one free, or null on a full board.
    return nearest ? GetItemHolder(*nearest) : GetRandomEmptyItemHolder();
}

IHolder* BoardController::GetRandomEmptyItemHolder() const {
    const auto point = RandomCell(FreeCells(IIDOnBoard()), platform::Random());
    return point ? GetItemHolder(*point) : nullptr;
}

// Judged by the records and worked out anew at each call, so a record just added takes its cell
// even before its view exists.
bool BoardController::IsFreeCell(const IHolder& cell) const {
    return FreeCells(IIDOnBoard())[cell.GetPoint().ToArrayIndex()];
}

std::vector<IHolder*> BoardController::GetNeighbor10Point(Point point) const {
    return CellsAt(*this, SideNeighbours(point));
}

std::vector<IHolder*> BoardController::GetNeighborsPoint(Point point) const {
    return CellsAt(*this, AllNeighbours(point));
}

int BoardController::CountBubbleItem() const {
    return int(std::ranges::count(IIDOnBoard(), ITEM_STATUS::DOUBLE_BUBBLE, &IngameItemData::ITEM_STATUS));
}

void BoardController::ForEachItem(const std::function<void(IItem&)>& visit) const {
    // Walks a copy, because a visit may change the list. With items A, B and C, a visit to A that
    // removes B goes on to C; an item added on the way is not visited in this round.
    for (IItem* item : std::vector(ItemControllers)) {
        if (Contains(ItemControllers, item)) visit(*item);
    }
}

IItem& BoardController::AddView(const ItemRecord& record, IHolder& cell) {
    IItem& item = *SmartPool::Instance().Spawn(pfIem, cell.GetTransform()).Get<IItem>();
    // Joins the list before SetUpData, so that whatever the setup looks up there already finds
    // this view.
    ItemControllers.emplace_back(item);
    item.SetUpData(record);
    return item;
}

// The record gets its point before it is stored, since the points of the stored records tell which
// cells are taken. The view is made as a child of the cell, then placed at `position`, and only
// then sent to the centre; moved earlier, it would not start from there.
IItem& BoardController::SpawnItemController(ItemRecord record, IHolder& cell, Vec2 position) {
    record->Point = cell.GetPoint();
    AddIngameItemData(record);
    IItem& item = AddView(record, cell);
    item.GetTransform().SetPosition(position);
    item.DOSpawnAnimation();
    item.DoMoveToCenter(record->IsFree());
    return item;
}

void BoardController::SpawnItemController(const std::string& id, IHolder& cell, Vec2 position, ITEM_STATUS status) {
    if (!id.empty()) SpawnItemController(NewItem(id, cell.GetPoint(), status), cell, position);
}

void BoardController::SpawnOnRandomCell(const std::string& id, Vec2 from) {
    // An unbuilt board and a full one both end in null, and nothing is spawned.
    if (IHolder* cell = IsInit() ? GetRandomEmptyItemHolder() : nullptr)
        SpawnItemController(id, *cell, from, ITEM_STATUS::NONE);
}

// Leaves the removal to the view's OnRemove; a record that has no view stays in the list.
void BoardController::DestroyItem(const ItemRecord& record) {
    if (IItem* item = GetItemController(record->InstanceID)) item->OnRemove();
}

void BoardController::AddIngameItemData(const ItemRecord& record) {
    // Only a record new to the list can raise the level reached, but the save is marked as changed
    // either way.
    if (AddOnce(IIDOnBoard(), record)) SetCurrentUnlockItemLevel(record->ID);
    DataController::Instance().MarkChanged();
}

void BoardController::RemoveIngameItemData(const ItemRecord& record) {
    std::erase(IIDOnBoard(), record);
    DataController::Instance().MarkChanged();
}

void BoardController::RemoveItemController(const IItem& item) {
    std::erase(ItemControllers, &item);
}

void BoardController::CheckSubTypeDrop() {
    // Waits a moment, so that a call from BuildItems takes effect when the board already counts as
    // built. ForEachItem is needed because the drops may add items during the walk.
    tween::Delay(Object(), kSubTypeDropDelay, [this] { ForEachItem(&IItem::CheckSubTypeDrop); });
}

void BoardController::CheckItemOnBoardTask() {
    ForEachItem(&IItem::CheckTaskComplete);
}

void BoardController::EnableAllChestCanOpen(bool canOpen) {
    // Walks the list itself and not a copy, so SetEnableCanOpenChest must not add or remove items.
    for (IItem* item : ItemControllers) {
        if (item->GetItemDataBase().ItemType == ItemType::Chest) item->SetEnableCanOpenChest(canOpen);
    }
}

void BoardController::OnUseItemSpeedUp(int seconds) const {
    GlobalTimer::Instance().OnAddTime(seconds);
}

// Called after each change of the queue. One button serves the whole queue: the first reward
// creates it, and a second one only updates its number.
void BoardController::InitInQueueItem() {
    if (goInQueue) return goInQueue->UpDateNumber();
    if (ListItemInQueue().empty()) return;
    goInQueue = Instantiate(pfInQueueItem, *tfInQueue).Get<ItemInQueueController>();
    goInQueue->SetUpData(ListItemInQueue().front());
}

void BoardController::AddItemInQueue(ItemRecord record) {
    ListItemInQueue().push_back(std::move(record));
    InitInQueueItem();
}

void BoardController::RemoveItemInQueue(const ItemRecord& record) {
    std::erase(ListItemInQueue(), record);
    InitInQueueItem();
}

void BoardController::SetGlobalMove(bool allowed) {
    globalMove_ = allowed;
    // A lock needs no second call to end it: taken at 0 s, it opens by itself at 0.5 s, so a
    // caller that is cut short cannot leave the board without drags.
    if (!allowed) tween::Delay(Object(), kMoveLockSeconds, [this] { globalMove_ = true; });
}

void BoardController::OnDeselectCurrentItem() const {
    if (CurrentSelectedItem) CurrentSelectedItem->OnDeselectItem();
}

void BoardController::ClearSelection() {
    // Must come before the reset, as it reaches the item through `CurrentSelectedItem`.
    OnDeselectCurrentItem();
    CurrentSelectedItem = nullptr;
    OnShowInfo(nullptr);
}

// A null record empties the info bar, which is how ClearSelection and OnStart use it.
void BoardController::OnShowInfo(ItemRecord record) {
    InfoDetailController->SetUpData(std::move(record));
}

void BoardController::OnReShowInfo(const ItemRecord& record) {
    InfoDetailController->ReSetUpData(record);
}

void BoardController::ShowLisItemByItemTypeID(const std::string& id) {
    ListItemInfoPanelController->OnShow(id);
}

}  // namespace dwellmix
