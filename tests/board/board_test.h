// The fixture of the tests that play on the main board.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/board_game.h"

namespace dwellmix {

struct BoardTest : testing::Test, BoardGame {
    using BoardGame::Run;

    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }
};

}  // namespace dwellmix
