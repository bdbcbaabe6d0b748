/*
 * Works out which cells are free, which cell of a set is nearest or picked at random, and which
 * cells surround a point. X counts rows and Y columns, and cells off the board are left out of
 * every result.
 */
#include "board/rules/cells.h"

#include <algorithm>

#include "platform/random.h"

namespace dwellmix {

CellSet FreeCells(const ItemRecords& board) {
    CellSet free;
    free.set();
    for (const auto& item : board) {
        // A record without a point, or with one off the board, occupies no cell.
        if (item->Point && item->Point->IsOnBoard()) free.reset(item->Point->ToArrayIndex());
    }
    return free;
}

std::optional<Point> NearestCell(const CellSet& cells, Point from) {
    struct Leg {
        int rows, columns;
        /// In radii.
        int length;
    };
    // The legs add up to 8 cells per radius. Around (3, 3) at radius 1 the walk checks (4,3),
    // (4,4), (3,4), (2,4), (2,3), (2,2), (3,2) and (4,2).
    constexpr Leg kRing[] = {{0, 1, 1}, {-1, 0, 2}, {0, -1, 2}, {1, 0, 2}, {0, 1, 1}};

    // Two cells of the board differ by at most the longer side minus one, so these radii reach
    // every cell.
    for (int radius = 1; radius < std::max(kBoardRows, kBoardColumns); ++radius) {
        Point at{from.X + radius, from.Y};
        for (const Leg& leg : kRing) {
            for (int step = 0; step < leg.length * radius; ++step) {
                if (at.IsOnBoard() && cells[at.ToArrayIndex()]) return at;
                at = {at.X + leg.rows, at.Y + leg.columns};
            }
        }
    }
    return std::nullopt;
}

std::optional<Point> RandomCell(const CellSet& cells, Dice& dice) {
    std::vector<Point> points;
    for (int index = 0; index < kBoardCells; ++index) {
        if (cells[index]) points.push_back(Point::FromArrayIndex(index));
    }
    if (points.empty()) return std::nullopt;
    return dice.Pick(points);
}

std::vector<Point> SideNeighbours(Point point) {
    auto points = AllNeighbours(point);
    std::erase_if(points, [point](Point other) { return other.X != point.X && other.Y != point.Y; });
    return points;
}

std::vector<Point> AllNeighbours(Point point) {
    std::vector<Point> points;
    for (int row = point.X - 1; row <= point.X + 1; ++row) {
        for (int column = point.Y - 1; column <= point.Y + 1; ++column) {
            const Point other{row, column};
            if (other != point && other.IsOnBoard()) points.push_back(other);
        }
    }
    return points;
}

}  // namespace dwellmix
