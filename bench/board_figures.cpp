// What the merge board costs at its busiest.
#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "bench/merge_frame.h"
#include "tests/support/board_game.h"

namespace dwellmix::bench {
namespace {

/// Every cell taken, with producers that glow, bubbles, cobwebs and cartons, an item selected and a pair hinted.
void OpenFullBoard(BoardGame& game) {
    using enum ITEM_STATUS;
    const std::pair<const char*, ITEM_STATUS> kinds[] = {
        {"3_1_3", NONE},        {"3_1_3", NONE},  {"1_2_4", NONE},      {"4_1_4", NONE},          {"20_4_3", NONE},
        {"5_1_7", NONE},        {"7_1_2", NONE},  {"9_1_3", COBWEBBED}, {"5_1_2", DOUBLE_BUBBLE}, {"23_6_1", NONE},
        {"4_1_1", SEAL_CARTON}, {"10_1_5", NONE}, {"9_1_5", NONE}};
    for (int index = int(game.save.IIDOnBoard.size()); index < kBoardCells; ++index) {
        const auto& [id, status] = kinds[index % std::size(kinds)];
        game.Put(id, Point::FromArrayIndex(index), status);
    }
    game.save.ListItemInQueue = {NewItem("23_6_1"), NewItem("20_4_1")};
    game.Open();
    game.TapCell({0, 0});
    game.Wait(6);
}

const Figure kFrame("board: a frame when full", 1.5, Unit::BareFrames, [] {
    BoardGame game;
    OpenFullBoard(game);
    return DrawnGame(game).TypicalFrame();
});

const Figure kWork("board: the game's own work in that frame", 0.05, Unit::BareFrames, [] {
    BoardGame game;
    OpenFullBoard(game);
    return DrawnGame(game).TypicalWork();
});

/// The median of several merges, each of which makes an item whose icon and texts have not been shown before.
const Figure kMerge("board: the frame of a merge", 2, Unit::BareFrames, [] {
    constexpr int kPairs = 7;
    const char* ids[kPairs] = {"3_1_4", "4_1_5", "5_1_3", "7_1_3", "9_1_1", "10_1_2", "7_1_5"};
    BoardGame game;
    for (int index = 0; index < 2 * kPairs; ++index) game.Put(ids[index / 2], Point::FromArrayIndex(index));
    OpenFullBoard(game);
    return TypicalMergeFrame(game, kPairs);
});

}  // namespace
}  // namespace dwellmix::bench
