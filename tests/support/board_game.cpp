/*
 * Runs the main board with one BoardNeighbours behind its hud, ads, cloud and coach ports. Put and
 * FillBoard change `save` before Open starts from it; afterwards the touch helpers act on the live
 * board, and the lookups read its records and holders.
 */
#include "tests/support/board_game.h"

#include <fmt/format.h>

#include "board/rules/cells.h"

namespace dwellmix {
namespace {

constexpr double kLandingSeconds = 0.6;

}  // namespace

void BoardNeighbours::Note(std::string_view what, int value) {
    asked.push_back(fmt::format("{} {}", what, value));
}

// Plays nothing: the test decides the outcome by calling `reward` or `close`. A second request
// replaces both callbacks.
void BoardNeighbours::ShowVideoReward(const std::string& adsName, const Tracked& /*owner*/,
                                      std::function<void()> onReward, std::function<void()> onClosed,
                                      int /*valueReward*/) {
    asked.push_back(adsName);
    reward = std::move(onReward);
    close = std::move(onClosed);
}

// The stamp is the present game time, so a bubble's age counts from this call.
ItemRecord BoardGame::Put(std::string id, Point cell, ITEM_STATUS status) {
    ItemRecord record = dwellmix::Put(save, std::move(id), cell, status);
    record->BubbleTimeStamp = clock.Now().Stamp();
    return record;
}

void BoardGame::FillBoard() {
    // Taken once, before Put starts filling the cells.
    const CellSet free = FreeCells(save.IIDOnBoard);
    for (int index = 0; index < kBoardCells; ++index) {
        if (free[index]) Put("10_1_7", Point::FromArrayIndex(index));
    }
}

void BoardGame::Open() {
    StartManagersOnly(*this, save);
    above = Scene().AddChild("Neighbours").Add<BoardNeighbours>();
    Port<IHud>::Bind(*above);
    Port<IAds>::Bind(*above);
    Port<ICloudSave>::Bind(*above);
    Port<IBoardCoach>::Bind(*above);
    GamePlayController& board = Instantiate(BuildMainBoard, Scene());
    Step();
    board.InitInGameData(DataController::Instance().ShareGameData());
    board.InitGameBoard();
    Step(2);
}

void BoardGame::Reopen(double secondsAway) {
    // Closing comes first so that ReadSave finds what the game left, and the time passes while no
    // game runs.
    Close();
    clock.Advance(secondsAway);
    save = ReadSave();
    Open();
}

ItemRecord BoardGame::RecordAt(Point cell) {
    for (const ItemRecord& record : BoardController::InPlay().IIDOnBoard()) {
        if (record->Point == cell) return record;
    }
    return nullptr;
}

std::string BoardGame::IdAt(Point cell) {
    const ItemRecord record = RecordAt(cell);
    return record ? record->ID : "";
}

ItemController& BoardGame::ItemAt(Point cell) {
    // The cell must hold an ItemController; use RecordAt for one that may be free.
    return *Ref(dynamic_cast<ItemController*>(BoardController::InPlay().GetItemHolder(cell)->GetIItem()));
}

void BoardGame::TapCell(Point cell, int times) {
    // The taps follow each other without a frame between them; the wait comes after the last.
    for (int tap = 0; tap < times; ++tap) TapAt(Where(cell));
    Run(kLandingSeconds, 0.1F);
}

void BoardGame::DragCell(Point from, Point to) {
    PressAt(Where(from));
    GetStage().PointerMove(Where(to));
    GetStage().PointerUp(Where(to));
    Run(kLandingSeconds, 0.1F);
}

}  // namespace dwellmix
