// Which two items a board points out to a player who hesitates.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "foundation/records/ingame_item_data.h"

namespace dwellmix {

/// An item that could be part of a merge.
struct HintCandidate {
    std::string_view id;
    int priority = 0;
    /// Otherwise it is under a cobweb, and can only be merged onto.
    bool isFree = true;
};

/// Indexes of candidates.
struct HintPair {
    int dragged = 0;
    int target = 0;

    bool operator==(const HintPair&) const = default;
};

/// Merges that free a cobweb or open a carton come first.
int HintPriority(const IngameItemData& item, const ItemRecords& board);
/// The pair of equal items with the highest sum of priorities; among equals, the one whose id comes first.
std::optional<HintPair> ChooseHint(std::span<const HintCandidate> candidates);

}  // namespace dwellmix
