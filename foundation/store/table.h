// A table whose rows are found by key at the same cost however many there are.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/records/game_task.h"
#include "foundation/records/player_tables.h"

namespace dwellmix {

/// `KeyOf` names the field or getter that rows are found by. Rows keep their addresses while the table lives.
template <class Row, class Key, auto KeyOf>
class Table {
public:
    Table() = default;
    Table(std::vector<Row> rows) : rows_(std::move(rows)) {
        index_.reserve(rows_.size());
        for (const Row& row : rows_) index_.try_emplace(std::invoke(KeyOf, row), &row);
    }
    Table(Table&&) noexcept = default;
    Table& operator=(Table&&) noexcept = default;

    /// The first row with the key, or null.
    const Row* Find(Key key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second;
    }

    /// For a rule that changes a row for the rest of the run; never its key.
    Row* FindToChange(Key key) { return const_cast<Row*>(Find(key)); }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

private:
    std::vector<Row> rows_;
    std::unordered_map<Key, const Row*> index_;
};

using ItemTable = Table<ItemDataBase, std::string_view, &ItemDataBase::ID>;
using TaskTable = Table<GameTask, std::string_view, &GameTask::TaskID>;
using LevelTable = Table<PlayerLevelData, int, &PlayerLevelData::Level>;
using ChainTable = Table<KeyValueMaxLevel, int, &KeyValueMaxLevel::GetKeyToInt>;

}  // namespace dwellmix
