/*
 * Runs the recurring work of a board: one tick counts down to the search for a merge hint and to
 * the periodic save, then looks after energy. The search leaves its pair in icCanMerge1 and
 * icCanMerge2, and the methods that stop the animations work from those two fields. They must
 * therefore run while the fields still name the old pair.
 */
#include <algorithm>

#include "board/board_controller.h"
#include "board/rules/merge_hint.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/saturate.h"
#include "foundation/toolkit/tool_helper.h"

namespace dwellmix {
namespace {

constexpr int kSavesPerCloudPush = 50;

}  // namespace

void BoardController::OnTick() {
    // Both wait for the end of a drag.
    if (--CheckCanMergeTime <= 0 && !CurrentMoveItem) {
        CheckCanMerge();
        CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
    }
    // The counter goes on falling below zero during a drag, so an overdue save runs on the first
    // tick after it, not after another full wait.
    if (--CheckCanSaveDataTime <= 0 && !CurrentMoveItem) {
        SavePeriodically();
        CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;
    }
    RegenerateEnergy();
}

void BoardController::SavePeriodically() {
    // The count rises before IsInGamePlay is asked, so it keeps growing while the board is in
    // play. The 50th save pushes if the board is out of play; otherwise the first later one that
    // finds it so does.
    const bool push = ++countPostData_ >= kSavesPerCloudPush && !IsInGamePlay();
    if (push) countPostData_ = 0;
    // The local saves are the end of the frame's; only the push is this tick's own.
    if (push) {
        DataController::Instance().SaveData(true);
    } else {
        DataController::Instance().MarkChanged();
    }
}

void BoardController::RegenerateEnergy() {
    auto& data = DataController::Instance();
    if (data.Energy() >= GameData::MAX_ENERGY) return Hud().UpdateTextEnergyCountTime(false, {});

    const int waited = SaturateToInt(GameClock() - data.GetGameData().EnergyTimeStamp);
    if (waited >= kEnergyPeriod) {
        data.GetGameData().RegenerateEnergy(GameClock());
        data.MarkChanged();
        Hud().SetTextEnergy();
    }
    // The wait was measured before the refill, so the tick that refills shows zero, and max keeps
    // a longer wait from showing as negative.
    Hud().UpdateTextEnergyCountTime(true, ToolHelper::GetTextTime(std::max(0.0, double(kEnergyPeriod) - waited), true));
}

void BoardController::CheckCanMerge() {
    std::vector<IItem*> items;
    std::vector<HintCandidate> candidates;
    for (IItem* item : ItemControllers) {
        const IngameItemData& record = *item->GetIngameItemData();
        item->CalculatePriority();
        if (!record.CanMerge() || item->TaskRequired() || item->IsMaxLevel()) continue;
        // Both lists grow in step, because ChooseHint answers with indices into candidates that
        // are then used on items.
        items.push_back(item);
        candidates.push_back({record.ID, item->GetPriority(), record.IsFree()});
    }
    const auto pair = ChooseHint(candidates);
    if (!pair) return;

    IItem* dragged = items[pair->dragged];
    IItem* target = items[pair->target];
    // An unchanged pair is not stopped first. A changed one must be, before the fields below
    // forget it.
    if (dragged != icCanMerge1 || target != icCanMerge2) KillCanMergeAnimation();
    icCanMerge1 = dragged;
    icCanMerge2 = target;
    dragged->DOCanMergeAnimation();
    target->DOCanMergeAnimation();
}

void BoardController::KillCanMergeAnimation() const {
    if (icCanMerge1) icCanMerge1->KillCanMergeAnimation();
    if (icCanMerge2) icCanMerge2->KillCanMergeAnimation();
}

void BoardController::CheckKillCanMergeAnimation(const IItem& item) const {
    if (IsHinted(item)) KillCanMergeAnimation();
}

void BoardController::ReSetCanMerge(const IItem& item) {
    if (!IsHinted(item)) return;
    KillCanMergeAnimation();
    // Cleared only after the animations have stopped, since KillCanMergeAnimation finds the items
    // through these fields.
    icCanMerge1 = icCanMerge2 = nullptr;
    CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
}

}  // namespace dwellmix
