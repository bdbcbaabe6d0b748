// A cell of the board.
#pragma once

#include <string_view>

namespace dwellmix {

class JsonFields;

inline constexpr int kBoardRows = 7;
inline constexpr int kBoardColumns = 9;
inline constexpr int kBoardCells = kBoardRows * kBoardColumns;

struct Point {
    int X = 0;  ///< row, from the top
    int Y = 0;  ///< column, from the left

    static constexpr Point FromArrayIndex(int index) { return {index / kBoardColumns, index % kBoardColumns}; }
    /// Reads "3_7".
    static Point Parse(std::string_view text);

    constexpr int ToArrayIndex() const { return X * kBoardColumns + Y; }
    constexpr bool IsOnBoard() const { return X >= 0 && X < kBoardRows && Y >= 0 && Y < kBoardColumns; }
    bool operator==(const Point&) const = default;
    template <class Field>
    void Fields(Field& field);
};

}  // namespace dwellmix
