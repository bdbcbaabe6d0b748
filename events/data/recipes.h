// Recipe items, whose slots take ingredients until they turn into something else: their table rows and their rules.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dwellmix {

class JsonFields;
struct IngameItemData;

inline constexpr int kRecipeSlots = 3;

/// What each slot of a recipe item holds; an empty id for nothing. A record gets its slots when first asked.
std::vector<std::string>& RecipeSlots(IngameItemData& item);

struct ItemType8Receipt {
    /// What the recipe item turns into.
    std::string Target;
    /// The ingredient of each slot; later slots may hold anything.
    std::vector<std::string> Source;
    /// The product that the recipe leads to in the end.
    std::string Final;

    void Fields(JsonFields& field);
};

struct ItemType8Config {
    using Ids = std::vector<std::string>;

    std::string ItemID;
    /// What each slot accepts. A slot that accepts nothing does not exist.
    Ids Slot1, Slot2, Slot3;
    /// The pictures of the empty slots.
    std::string Slot1Icon, Slot2Icon, Slot3Icon;
    std::vector<ItemType8Receipt> Receipts;

    /// Slots count from 0. These answer an empty value for any other number.
    std::span<const std::string> Accepted(int slot) const;
    std::string SlotIcon(int slot) const;
    int GetSlotCount(int slot) const { return int(Accepted(slot).size()); }

    /// The first empty slot that accepts the id. `held` may be shorter than the slots.
    std::optional<int> FreeSlotFor(const Ids& held, std::string_view id) const;
    /// The first recipe that the ingredients make. Null when there is none, or a slot is still empty.
    const ItemType8Receipt* Match(const Ids& held) const;
    void Fields(JsonFields& field);
};

}  // namespace dwellmix
