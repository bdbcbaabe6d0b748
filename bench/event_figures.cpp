// What an event board costs at its busiest, against the home board's targets.
#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "bench/merge_frame.h"
#include "tests/support/event_game.h"

namespace dwellmix::bench {
namespace {

constexpr const char* kPaired[] = {"1002_1_1", "1002_1_3", "1003_1_1", "1003_1_3", "1004_1_1", "1004_1_2", "1001_2_2"};
// Taken from the array, so the cells filled below and the merges that kMerge asks for stay in
// step.
constexpr int kPairs = std::size(kPaired);

/// Every cell taken, with ovens in each of their states among producers, cobwebs and cartons, and a pair hinted.
void OpenFullBoard(EventGame& game) {
    using enum ITEM_STATUS;
    const std::pair<const char*, ITEM_STATUS> kinds[] = {
        {"1002_1_2", NONE}, {"1002_1_2", NONE},         {"1001_2_2", NONE},      {"1004_1_4", NONE},
        {"20_4_3", NONE},   {"1011_1_1", NONE},         {"1003_1_3", COBWEBBED}, {"1004_1_1", SEAL_CARTON},
        {"1023_4_2", NONE}, {"1003_1_1", SEAL_TO_NONE}, {"1013_1_1", NONE}};
    const char* const ovens[] = {"1008_8_1", "1008_9_73", "1008_9_75", "1008_9_76"};
    auto& event = game.Prepare(1);
    int index = kBoardCells;
    for (const char* oven : ovens) Put(event, oven, Point::FromArrayIndex(--index));
    // Compares before it decrements, so the body runs from the cell below the four ovens down to
    // 14, and cells 0 to 13 stay free for the seven pairs. Cell 14 gets kinds[3], as 14 % 11 is 3.
    while (index-- > 2 * kPairs) {
        const auto& [id, status] = kinds[index % std::size(kinds)];
        Put(event, id, Point::FromArrayIndex(index), status);
    }
    // Halving the index gives neighbours the same item: cells 0 and 1 get 1002_1_1, cells 12 and
    // 13 get 1001_2_2.
    for (index = 0; index < 2 * kPairs; ++index) Put(event, kPaired[index / 2], Point::FromArrayIndex(index));
    event.ListItemInQueue = {NewItem("1001_2_1"), NewItem("20_4_1")};
    game.Open(1);
    game.TapCell({0, 0});
    game.Wait(10);
}

const Figure kFrame("events: a frame when the board is full", 1.5, Unit::BareFrames, [] {
    EventGame game;
    OpenFullBoard(game);
    return DrawnGame(game).TypicalFrame();
});

// Same board as kFrame, but nothing is presented, so the gap between the two figures is the
// window's share.
const Figure kWork("events: the game's own work in that frame", 0.05, Unit::BareFrames, [] {
    EventGame game;
    OpenFullBoard(game);
    return DrawnGame(game).TypicalWork();
});

const Figure kMerge("events: the frame of a merge", 2, Unit::BareFrames, [] {
    EventGame game;
    OpenFullBoard(game);
    return TypicalMergeFrame(game, kPairs);
});

}  // namespace
}  // namespace dwellmix::bench
