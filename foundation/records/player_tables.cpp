/*
 * Compares versions part by part as numbers, and ranks a player by spend first and by finished
 * tasks only after that.
 */
#include "foundation/records/player_tables.h"

#include "foundation/toolkit/lists.h"
#include "foundation/toolkit/strings.h"

namespace dwellmix {

bool IsUpToDate(std::string_view installed, std::string_view latest) {
    const auto ours = Split(installed, '.');
    const auto theirs = Split(latest, '.');
    for (std::size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i) {
        const int our = ParseInt(ours[i]).value_or(0);
        const int their = ParseInt(theirs[i]).value_or(0);
        // Compared as numbers, "1.10" is newer than "1.9".
        if (our != their) return our > their;
    }
    return true;
}

int PlayerClassifyData::TierOf(float spend, const std::vector<std::string>& doneTasks) const {
    constexpr int kTiersOfEachKind = 3;
    // Goes from the highest threshold down, so the best one reached decides: with the default
    // thresholds, a spend of 12 gives 3 + 2 = 5. Entries after the third are ignored.
    for (int step = std::min(int(moneyThreshold.size()), kTiersOfEachKind); step > 0; --step) {
        if (spend >= moneyThreshold[step - 1]) return kTiersOfEachKind + step;
    }
    for (int step = std::min(int(TaskThresholds.size()), kTiersOfEachKind); step > 0; --step) {
        if (Contains(doneTasks, TaskThresholds[step - 1])) return step;
    }
    return 0;
}

}  // namespace dwellmix
