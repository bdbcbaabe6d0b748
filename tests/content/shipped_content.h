// The sources under data/, read for the content tests. Whatever cannot be read fails the test that asked for it.
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "events/data/recipes.h"
#include "foundation/records/deco_catalogue.h"
#include "foundation/store/table.h"
#include "platform/json.h"

/// Names the table and the row in every failure up to the end of the scope.
#define TRACE_ROW(table, row) SCOPED_TRACE(fmt::format("data/tables/{}.json, row {}", table, row))

namespace dwellmix::content {

using Path = std::filesystem::path;

/// `relative` starts at the project's root.
Path ProjectPath(const Path& relative);
std::string ReadSource(const Path& relative);
/// Every file below a folder, as a path from the project's root.
std::vector<Path> FilesBelow(const Path& folder);
/// Whether the folder, or one below it, holds a file of this name.
bool HasFile(const Path& folder, const std::string& fileName);

template <class T>
T ReadJsonSource(const Path& relative) {
    auto parsed = FromJson<T>(ReadSource(relative));
    EXPECT_TRUE(parsed) << relative.string() << ": " << parsed.Error();
    return std::move(parsed).ValueOr({});
}

template <class T>
T ReadTable(const std::string& name) {
    return ReadJsonSource<T>("data/tables/" + name + ".json");
}

template <class Row>
std::vector<Row> ReadRows(const std::string& name) {
    auto rows = ReadTable<std::vector<Row>>(name);
    EXPECT_FALSE(rows.empty()) << name << " has no rows";
    return rows;
}

using Texts = std::map<std::string, std::string>;
const Texts& English();
testing::AssertionResult HasText(const std::string& key);

/// The pieces of a comma-separated list; none for an empty text.
std::vector<std::string> CommaList(std::string_view text);

struct Placement {
    std::string ID;
    dwellmix::Point Point;
    ITEM_STATUS status = ITEM_STATUS::NONE;

    void Fields(JsonFields& field);
};

struct RecipeItem {
    std::string ItemID;
    /// What each slot accepts, without the slots that the item lacks.
    std::vector<std::vector<std::string>> slots;
    /// The item that each of those slots shows while it is empty.
    std::vector<std::string> slotIcons;
    std::vector<ItemType8Receipt> Receipts;

    void Fields(JsonFields& field);
};

/// The tables of one board: the home board's, or an event's.
struct BoardContent {
    /// What its tables' names begin with; empty for the home board.
    std::string prefix;
    /// The bundle of the icons that only this board shows.
    std::string bundle;
    ItemTable items;
    std::vector<RecipeItem> recipeItems;
    std::vector<GameTask> tasks;
    std::vector<PlayerLevelData> levels;
    std::vector<Placement> firstBoard;
    std::vector<InitItemIDs> firstDrops;

    bool IsHome() const { return prefix.empty(); }
    std::string FirstDropsTable() const { return prefix + (IsHome() ? "First_Drops_Data" : "First_Drop_Data"); }
    testing::AssertionResult HasItem(std::string_view id) const;
};

/// The home board, then every event that has an item table.
const std::vector<BoardContent>& Boards();
const BoardContent& Home();

/// Event points that a task pays straight into the event's level. They never lie on a board, so they have no row.
bool IsEventPoints(std::string_view id);

/// The rooms of every house.
std::vector<DecoRoomData> ReadRooms();

}  // namespace dwellmix::content
