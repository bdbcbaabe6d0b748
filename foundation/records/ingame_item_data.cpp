/*
 * Keeps an item's stock and drop counters up to date, and repairs lists in which items share a
 * cell or an id. Nothing here runs on a timer: stock is credited when a caller passes the present
 * time, and the time stamp moves along with it. Choosing a drop changes the counters but not the
 * stock, which is left to the caller. The repairs change the shared records in place, so whoever
 * holds a record sees its new cell or id.
 */
#include "foundation/records/ingame_item_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "foundation/toolkit/lists.h"
#include "foundation/toolkit/saturate.h"
#include "platform/random.h"

namespace dwellmix {
namespace {

/// The draw runs from 1 to 99, so the last percent of a table's weights is never reached.
constexpr int kDrawEnd = 100;

// A clock that was set back gives 0 periods, so neither the stock nor the time stamp goes
// backwards.
double WholePeriods(double since, double now, int period) {
    return std::max(0.0, std::trunc((now - since) / period));
}

/// The key of the last counter that has run out; empty when none has.
std::string ForcedDrop(const KeyValues& counters) {
    std::string forced;
    for (const auto& counter : counters) {
        // A value that is no number also reads as 0, and so forces its drop.
        if (counter.GetValueToInt() == 0) forced = counter.Key;
    }
    return forced;
}

// Walks the running sum of the weights until it reaches the draw. With weights 60 and 30, a draw
// of 75 passes 60 and stops at 90, the second entry; a draw of 95 reaches none.
std::optional<std::size_t> DrawByWeight(const KeyValues& drops, Dice& dice) {
    const int draw = dice.Range(1, kDrawEnd);
    int sum = 0;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        sum = SaturatingAdd(sum, drops[i].GetValueToInt());
        if (sum >= draw) return i;
    }
    return std::nullopt;
}

// The chosen drop's counter starts again at its configured value and the others go down by one.
// From 3, a counter reads 2, 1 and 0 after three other drops, and the next choice is forced.
void CountDrop(KeyValues& counters, const KeyValues& configured, std::string_view chosen) {
    for (auto& counter : counters) {
        if (counter.Key != chosen) {
            counter.Value = std::to_string(SaturatingAdd(counter.GetValueToInt(), -1));
        } else if (const auto* full = FindBy(configured, &KeyValue::Key, chosen)) {
            counter.Value = full->Value;
        }
    }
}

}  // namespace

IngameItemData::IngameItemData() : InstanceID(platform::Random().NewGuid()) {}

IngameItemData::IngameItemData(std::string id, std::optional<dwellmix::Point> point)
    : ID(std::move(id)), Point(point), InstanceID(platform::Random().NewGuid()) {}

bool IngameItemData::CanMove() const {
    return IsFree() || ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE;
}

// A cobwebbed item can merge but not move, so the other item has to come to it.
bool IngameItemData::CanMerge() const {
    return IsFree() || ITEM_STATUS == ITEM_STATUS::COBWEBBED;
}

bool IngameItemData::CanTap() const {
    return ITEM_STATUS != ITEM_STATUS::SEAL_CARTON;
}

// With 5 drops a stack, 2 stacks at most, a recharge of 60, a stamp of 1000 and 3 drops left, a
// call at 1150 credits 2 periods: 3 + 10 is cut to 10, and the stamp becomes 1120.
void IngameItemData::SetCurrentItemCandrop(const ItemDataBase& row, double now) {
    // A row without a recharge time has 0 here, which must not become a divisor.
    const int period = std::max(row.StackRecharge, 1);
    const double periods = WholePeriods(DropItemTimeStamp, now, period);
    const int stock =
        SaturateToInt(CurrentItemCandrop + std::min<double>(periods, row.MaxStack) * row.NumberDropPerStack);
    CurrentItemCandrop = std::min(std::max(0, stock), row.MaxItemCanDrop());
    // Periods beyond the cap are used up as well, so a full producer saves up no time for later.
    DropItemTimeStamp += periods * period;
    Stack = CurrentItemCandrop != 0 ? 1 : 0;
}

void IngameItemData::SetCurrentSubTypeItemCandrop(const ItemDataBase& row, double now) {
    const int period = std::max(row.SubTypeRecharge, 1);
    const double periods = WholePeriods(SubTypeDropTimeStamp, now, period);
    const int stock = SaturateToInt(CurrentSubTypeItemCandrop + periods * row.DropPerStackSubType);
    CurrentSubTypeItemCandrop = std::min(stock, row.MaxSubTypeCanDrop());
    // Holds the periods credited by this call alone; a second call within the same period sets it
    // to 0.
    StackSubType = SaturateToInt(periods);
    SubTypeDropTimeStamp += periods * period;
}

std::string IngameItemData::GetItemCanDropID(const ItemDataBase& row, Dice& dice) {
    // Counters that do not match the row in number start afresh, which also keeps the indices
    // below within the row's list.
    if (DropItemPoint.size() != row.DropItemPoint.size()) DropItemPoint = row.DropItemPoint;

    std::string chosen = ForcedDrop(DropItemPoint);
    // Restores a counter that has run out even if another drop was chosen. Otherwise the count
    // below would take it to -1, past the 0 that forces a drop.
    for (std::size_t i = 0; i < DropItemPoint.size(); ++i) {
        if (DropItemPoint[i].GetValueToInt() == 0) DropItemPoint[i].Value = row.DropItemPoint[i].Value;
    }
    if (chosen.empty()) {
        if (const auto drawn = DrawByWeight(row.DropItem, dice)) {
            chosen = row.DropItem[*drawn].Key;
            if (*drawn < DropItemPoint.size()) DropItemPoint[*drawn].Value = row.DropItemPoint[*drawn].Value;
        }
    }
    // Runs before the fallback: when the draw reached nothing, the choice is still empty here, and
    // the first drop's counter goes down with the rest.
    CountDrop(DropItemPoint, row.DropItemPoint, chosen);
    return chosen.empty() ? AtOrEmpty(row.DropItem, 0).Key : chosen;
}

std::string IngameItemData::GetItemSubTypeCanDropID(const ItemDataBase& row, Dice& dice) {
    if (SubTypeDropPoint.size() != row.SubTypeDropPoint.size()) SubTypeDropPoint = row.SubTypeDropPoint;

    std::string chosen = ForcedDrop(SubTypeDropPoint);
    if (chosen.empty()) {
        if (const auto drawn = DrawByWeight(row.SubTypeDrop, dice)) chosen = row.SubTypeDrop[*drawn].Key;
    }
    // An empty choice matches no drop id, so the counters go down even when nothing drops.
    CountDrop(SubTypeDropPoint, row.SubTypeDropPoint, chosen);
    return chosen;
}

ItemRecord NewItem(std::string id, std::optional<Point> point, ITEM_STATUS status) {
    auto item = std::make_shared<IngameItemData>(std::move(id), point);
    item->ITEM_STATUS = status;
    return item;
}

int CountFreeItems(const ItemRecords& items, std::string_view id) {
    return int(std::ranges::count_if(items, [&](const ItemRecord& item) { return item->IsFree() && item->ID == id; }));
}

ItemRecord PickFreeItem(const ItemRecords& items, std::string_view id, Dice& dice) {
    ItemRecords matching;
    std::ranges::copy_if(items, std::back_inserter(matching),
                         [&](const ItemRecord& item) { return item->IsFree() && item->ID == id; });
    return matching.empty() ? nullptr : dice.Pick(matching);
}

// Works in two passes, so that a displaced item cannot take a cell that a later record rightly
// holds. The first record on a cell keeps it.
int SettleBoard(ItemRecords& board, ItemRecords& queue) {
    std::array<bool, kBoardCells> taken{};
    ItemRecords misplaced;
    for (const auto& item : board) {
        const bool hasCell = item->Point && item->Point->IsOnBoard();
        // The test for a cell comes first, since the array index is valid for a cell on the board
        // only.
        if (!hasCell || std::exchange(taken[item->Point->ToArrayIndex()], true)) misplaced.push_back(item);
    }
    for (const auto& item : misplaced) {
        if (const auto free = std::ranges::find(taken, false); free != taken.end()) {
            *free = true;
            item->Point = Point::FromArrayIndex(int(free - taken.begin()));
        } else {
            item->Point.reset();
            // The list of misplaced items holds its own reference, so the record outlives its
            // removal from the board.
            std::erase(board, item);
            queue.push_back(item);
        }
    }
    return int(misplaced.size());
}

int RenewRepeatedInstanceIDs(const std::vector<ItemRecords*>& lists, std::string_view unlockingChest) {
    ItemRecords items;
    for (const ItemRecords* list : lists) items.insert(items.end(), list->begin(), list->end());
    const auto unlocks = [&](const ItemRecord& item) {
        return !unlockingChest.empty() && item->InstanceID == unlockingChest &&
               item->UnlockStart == UnlockState::Unlocking;
    };
    const auto chest = std::ranges::find_if(items, unlocks);
    std::unordered_set<std::string> taken;
    // Reserved before the walk, so that an earlier record with the chest's id is the one renewed.
    if (chest != items.end()) taken.insert((*chest)->InstanceID);

    int renewed = 0;
    for (auto item = items.begin(); item != items.end(); ++item) {
        // The chest is passed over because its own id is already in the set and would look like a
        // repeat.
        if (item == chest || taken.insert((*item)->InstanceID).second) continue;
        do {
            (*item)->InstanceID = platform::Random().NewGuid();
        } while (!taken.insert((*item)->InstanceID).second);
        ++renewed;
    }
    return renewed;
}

}  // namespace dwellmix
