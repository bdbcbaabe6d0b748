// Kills for a test: between two frames, the save on disk is to be the game's as the end of the last frame left it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/store/data_controller.h"
#include "platform/json.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {

/// Ten ticks and a little.
inline constexpr double kSavePeriodSeconds = 10.5;

/// What a kill between frames must find on disk: the save in memory, once a frame has ended.
inline std::string SaveAtFrameEnd() {
    return ToJson(DataController::Instance().GetGameData());
}

/// Kills the game between two frames, and expects its file to hold all that the last frame did.
inline void KillAndCompare(HeadlessGame& game) {
    const std::string played = SaveAtFrameEnd();
    game.Kill();
    const std::string kept = ToJson(ReadSave());
    const auto [onDisk, inGame] = std::ranges::mismatch(kept, played);
    // Where they part, which is all that a reader of the failure needs.
    const auto from = std::size_t(std::max(0L, long(onDisk - kept.begin()) - 60));
    EXPECT_EQ(kept.substr(from, 240), played.substr(from, 240))
        << "the save on disk is not the game's at the end of its last frame";
}

/// Kills just after the board's periodic save, or when its period is over if nothing was left to write: the worst
/// moment for whatever is owed, since the next save is as far off as it can be.
inline void KillAfterAPeriodicSave(HeadlessGame& game) {
    bool written = false;
    const Tracked listener;
    DataController::Instance().SaveWritten.Connect(listener, [&written] { written = true; });
    (void)game.RunUntil([&written] { return written; }, kSavePeriodSeconds);
    KillAndCompare(game);
}

}  // namespace dwellmix
