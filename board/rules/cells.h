// Which cells of a board are free, and which lie around a cell.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "foundation/records/ingame_item_data.h"

namespace dwellmix {

/// By `Point::ToArrayIndex`.
using CellSet = std::bitset<kBoardCells>;

CellSet FreeCells(const ItemRecords& board);
/// Searches ring after ring, each anticlockwise from the cell below. `from` itself is never the answer.
std::optional<Point> NearestCell(const CellSet& cells, Point from);
std::optional<Point> RandomCell(const CellSet& cells, Dice& dice);

/// In reading order: the cells that share a side with it, and those that share a side or a corner.
std::vector<Point> SideNeighbours(Point point);
std::vector<Point> AllNeighbours(Point point);

}  // namespace dwellmix
