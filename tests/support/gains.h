// What a player gains and never gives back, in one line that a killed process can leave behind it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/records/game_data.h"

namespace dwellmix {

/// None of them falls as a player who never buys plays on.
struct Gains {
    std::size_t doneTasks = 0;
    std::size_t lessons = 0;
    std::size_t rooms = 0;
    int level = 0;
    int experience = 0;
    int gold = 0;
    /// The highest levels reached, added over the chains.
    int discoveries = 0;

    std::string ToLine() const;
    static std::optional<Gains> FromLine(std::string_view line);
    /// Whether nothing that `earlier` holds is missing here.
    bool Covers(const Gains& earlier) const;
};

Gains GainsOf(const GameData& save);

}  // namespace dwellmix
