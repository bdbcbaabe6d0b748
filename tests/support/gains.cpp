/*
 * Turns a save into seven numbers, writes them as one line, reads them back and compares two such
 * sets.
 */
#include "tests/support/gains.h"

#include <fmt/format.h>

#include <sstream>
#include <tuple>

namespace dwellmix {

// FromLine reads the numbers in this same order, so change both together.
std::string Gains::ToLine() const {
    return fmt::format("{} {} {} {} {} {} {}", doneTasks, lessons, rooms, level, experience, gold, discoveries);
}

std::optional<Gains> Gains::FromLine(std::string_view line) {
    Gains gains;
    std::istringstream words{std::string(line)};
    words >> gains.doneTasks >> gains.lessons >> gains.rooms >> gains.level >> gains.experience >> gains.gold >>
        gains.discoveries;
    // Too few numbers or a word that is not one fails the stream; anything after the seventh
    // leaves it short of the end.
    if (!words || !(words >> std::ws).eof()) return std::nullopt;
    return gains;
}

// Level and experience compare as a pair: level 4 with 10 covers level 3 with 90, but not level 4
// with 20.
bool Gains::Covers(const Gains& earlier) const {
    // A level claimed spends experience.
    return doneTasks >= earlier.doneTasks && lessons >= earlier.lessons && rooms >= earlier.rooms &&
           std::tie(level, experience) >= std::tie(earlier.level, earlier.experience) && gold >= earlier.gold &&
           discoveries >= earlier.discoveries;
}

Gains GainsOf(const GameData& save) {
    Gains gains{
        save.DoneTasks.size(), save.Tutorials.size(), save.ListUnlockRoom.size(), save.Level, save.EXP, save.Gold};
    for (const KeyValue& chain : save.CurrentUnlockItemLevel) gains.discoveries += chain.GetValueToInt();
    return gains;
}

}  // namespace dwellmix
