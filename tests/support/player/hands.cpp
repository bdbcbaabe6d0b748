/*
 * Turns chosen moves and named buttons into pointer input, and lets game time run after nearly
 * each one so that the game can answer before the next look. Reach is the main loop: it looks at
 * the screen, makes at most one step, and looks again until its goal holds or its tries run out.
 * Make does not report whether a move had any effect, so a caller has to compare the board itself.
 */
#include "tests/support/player/hands.h"

#include <fmt/ranges.h>

#include <stdexcept>

#include "board/board_controller.h"
#include "board/item/item_controller.h"
#include "tests/support/board_game.h"

namespace dwellmix {
namespace {

// A brisk player's pace.
constexpr double kTapSeconds = 1;
constexpr double kDragSeconds = 2;
constexpr double kGlanceSeconds = 0.5;
/// For a producer or an oven, before looking again.
constexpr double kWaitSeconds = 5;

/// Long, to play weeks in seconds; and a whole part of a second, which keeps the game's tick on time.
constexpr float kIdleFrameSeconds = 0.5F;
constexpr int kMostTries = 120;

const Buttons kWaysOut{"RewardPanel/Claim", "RoomGift/Take", "Continue", "Close"};

Vec2 PlaceOf(const ItemRecord& item) {
    return BoardGame::Where(*item->Point);
}

bool IsSelected(const ItemRecord& item) {
    const IItem* selected = BoardController::InPlay().CurrentSelectedItem;
    return selected && selected->GetIngameItemData() == item;
}

}  // namespace

// An overlay is dealt with before the goal is even tested, so a goal that already holds does not
// end the loop while a tutorial is showing. The caller's buttons go before the general ways out;
// otherwise a panel the caller needs could be closed under it.
void Hands::Reach(const std::function<bool()>& goal, const Buttons& buttons) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (ScreenFollower::Overlay()) {
            follower_.Follow(kGlanceSeconds);
            Pause(kTapSeconds);
        } else if (goal()) {
            return;
        } else if (!TapAny(buttons) && !TapAny(kWaysOut)) {
            Pause(kGlanceSeconds);
        }
    }
    game_.Screenshot("stuck");
    const SceneObject* middle = game_.GetStage().ObjectAt({0, 0});
    throw std::runtime_error(
        fmt::format("no way on by {} from {}", buttons, middle ? PathOf(*middle) : game_.Scene().name));
}

void Hands::Make(const Move& move) {
    using enum Move::Kind;
    switch (move.kind) {
        case Drag: return DragItem(move.item, move.onto);
        case Tap: return TapItem(move.item);
        case OpenChest: return PressInInfoBar(move.item, {"InfoBar/BtnOpenChest"});
        // TapAny takes the first button within reach, so the confirmation must stand before the
        // buttons that ask for it.
        case Sell: return PressInInfoBar(move.item, {"InfoBar/BtnSellConfirm", "InfoBar/BtnSell2", "InfoBar/BtnSell"});
        case TakeFromQueue:
            if (!TapAny({"BtnQueue"})) Pause(kGlanceSeconds);
            return;
        case Wait:
        case OutOfEnergy:
        case Stuck: return Pause(kWaitSeconds);
    }
}

void Hands::ScrollTo(const Target& list, const Target& target) {
    for (int tries = 0; tries < kMostTries && !game_.CanTap(target); ++tries) {
        const Vec2 way = game_.Find(target).Position() - game_.Find(list).Position();
        // One comparison serves lists of either direction: a target offset from the list by (300,
        // 0) turns the wheel by -1, one offset by (0, 300) by 1.
        game_.Wheel(list, way.x > way.y ? -1 : 1);
    }
}

void Hands::Pause(double seconds) {
    game_.Run(seconds, kIdleFrameSeconds);
}

bool Hands::IsBoardInReach() {
    if (!Port<IBoardInPlay>::IsBound()) return false;
    const SceneObject& cells = *BoardController::InPlay().itemHoldersContain;
    // Anything lying over the middle of the board is hit instead of a cell, and is not below
    // `cells`. Only this one point is probed.
    const SceneObject* hit = Stage::Current().ObjectAt(cells.WorldBox().Centre());
    return hit && hit->IsBelow(cells);
}

bool Hands::TapAny(const Buttons& buttons) {
    for (const std::string& button : buttons) {
        const auto point = Target(button).ReachablePoint();
        if (!point) continue;
        game_.TapAt(*point);
        Pause(kTapSeconds);
        return true;
    }
    return false;
}

void Hands::TapItem(const ItemRecord& item) {
    game_.TapAt(PlaceOf(item));
    Pause(kTapSeconds);
}

void Hands::DragItem(const ItemRecord& item, const ItemRecord& onto) {
    // An automatic drop may still be in the air.
    if (!BoardGame::ItemAt(*item->Point).CanMove()) Pause(kGlanceSeconds);
    const Vec2 to = PlaceOf(onto);
    game_.PressAt(PlaceOf(item));
    game_.GetStage().PointerMove(to);
    game_.GetStage().PointerUp(to);
    Pause(kDragSeconds);
}

void Hands::PressInInfoBar(const ItemRecord& item, const Buttons& buttons) {
    // The bar's buttons count only while this item is selected, or another item might be sold or
    // opened. Otherwise the tap selects it, and the next call of Make gets further.
    if (!IsSelected(item) || !TapAny(buttons)) TapItem(item);
}

}  // namespace dwellmix
