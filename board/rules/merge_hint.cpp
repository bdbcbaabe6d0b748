/*
 * Scores items and chooses the pair to point out. HintPriority rates one item by what merging it
 * would free, and ChooseHint, working on candidates that already carry a priority, takes the best
 * pair of each id from BestPairOf and keeps the one with the highest sum.
 */
#include "board/rules/merge_hint.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "board/rules/cells.h"
#include "foundation/toolkit/lists.h"

namespace dwellmix {
namespace {

constexpr int kFreesSomething = 1000;

std::optional<HintPair> BestPairOf(std::string_view id, std::span<const HintCandidate> candidates) {
    std::vector<int> group;
    for (int i = 0; i < std::ssize(candidates); ++i) {
        if (candidates[i].id == id) group.push_back(i);
    }
    std::ranges::stable_sort(group, std::greater{}, [&](int i) { return candidates[i].priority; });
    // The first free item is the best one that can be dragged; the target is the best of the rest.
    // With a cobwebbed item at 1000 and two free ones at 0, the first free one is dragged onto the
    // cobwebbed one.
    const auto dragged = std::ranges::find_if(group, [&](int i) { return candidates[i].isFree; });
    if (group.size() < 2 || dragged == group.end()) return std::nullopt;
    return HintPair{*dragged, dragged == group.begin() ? group[1] : group[0]};
}

}  // namespace

int HintPriority(const IngameItemData& item, const ItemRecords& board) {
    const bool isCaught = item.ITEM_STATUS == ITEM_STATUS::COBWEBBED || item.ITEM_STATUS == ITEM_STATUS::SEAL_TO_NONE;
    // The item must have a point, as it is read unchecked.
    const auto sides = SideNeighbours(*item.Point);
    const bool opensCarton = std::ranges::any_of(board, [&](const ItemRecord& other) {
        return other->ITEM_STATUS == ITEM_STATUS::SEAL_CARTON && Contains(sides, other->Point);
    });
    // Both reasons add up: a cobwebbed item beside a carton gets 2000.
    return (isCaught ? kFreesSomething : 0) + (opensCarton ? kFreesSomething : 0);
}

std::optional<HintPair> ChooseHint(std::span<const HintCandidate> candidates) {
    const auto value = [&](HintPair pair) {
        return candidates[pair.dragged].priority + candidates[pair.target].priority;
    };
    std::optional<HintPair> best;
    std::vector<std::string_view> seen;
    for (const HintCandidate& candidate : candidates) {
        if (!AddOnce(seen, candidate.id)) continue;
        const auto pair = BestPairOf(candidate.id, candidates);
        // Strictly greater, so that an earlier id keeps its place in a tie.
        if (pair && (!best || value(*pair) > value(*best))) best = pair;
    }
    return best;
}

}  // namespace dwellmix
