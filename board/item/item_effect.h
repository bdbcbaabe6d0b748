// The effects that an item on a board can show.
#pragma once

namespace dwellmix {

enum class ITEM_EFFECT {
    effChestCanDrop,  ///< a box or an open chest has drops
    effCanMerge,      ///< the dragged item is over its equal
    effSpawn,         ///< it has just landed or changed
    effCanDropSub,    ///< automatic drops are pending
    effCanDrop,       ///< it has drops that cost energy
    effUseTimeSkip,   ///< a time skip has moved its timer
    effItemType4,     ///< the blue highlight
    goTapMe,          ///< for beginners, on a producer
    goOpenMe,         ///< for beginners, on a chest
};
inline constexpr int kItemEffects = int(ITEM_EFFECT::goOpenMe) + 1;

/// In place of a share of the period: the clock of the automatic drops has run out.
inline constexpr float kFullSubTypeClock = 999;

}  // namespace dwellmix
