// Kills for a test: between two frames, the save on disk is to be the game's as the end of the last frame left it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/store/data_controller.h"
#include "platform/json.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {

/// What a kill between frames must find on disk: the save in memory, once a frame has ended.
inline std::string SaveAsPlayed() {
    return ToJson(DataController::Instance().GetGameData());
}

/// Kills the game between two frames, and expects its file to hold all that the last frame did.
inline void KillAndCompare(HeadlessGame& game) {
    const std::string played = SaveAsPlayed();
    game.Kill();
    const std::string kept = ToJson(ReadSave());
    const auto [onDisk, inGame] = std::ranges::mismatch(kept, played);
    // Where they part, which is all that a reader of the failure needs.
    const auto from = std::size_t(std::max(0L, long(onDisk - kept.begin()) - 60));
    EXPECT_EQ(kept.substr(from, 240), played.substr(from, 240))
        << "the save on disk is not the game's at the end of its last frame";
}

/// What the board's periodic save does: the worst moment for a kill is just after one, when the next is far off.
inline void SaveAsThePeriodicSaveDoes() {
    DataController::Instance().SaveData(false);
}

}  // namespace dwellmix
