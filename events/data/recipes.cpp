/*
 * Reads the rows of recipe items and settles which slot takes an ingredient and which recipe the
 * held ones complete. Slots are held by position, with an empty id for an empty slot, so
 * FreeSlotFor and Match must be given the ids in slot order.
 */
#include "events/data/recipes.h"

#include "foundation/records/ingame_item_data.h"
#include "foundation/toolkit/lists.h"
#include "platform/json.h"

namespace dwellmix {

std::vector<std::string>& RecipeSlots(IngameItemData& item) {
    // New slots are filled with empty ids, and a longer list is cut to three.
    item.Type8SlotIDs.resize(kRecipeSlots);
    return item.Type8SlotIDs;
}

void ItemType8Receipt::Fields(JsonFields& field) {
    field("Target", Target);
    field("Source", Source);
    field("Final", Final);
}

void ItemType8Config::Fields(JsonFields& field) {
    field("ItemID", ItemID);
    field("Slot1", Slot1);
    field("Slot2", Slot2);
    field("Slot3", Slot3);
    field("Slot1Icon", Slot1Icon);
    field("Slot2Icon", Slot2Icon);
    field("Slot3Icon", Slot3Icon);
    field("Receipts", Receipts);
}

std::span<const std::string> ItemType8Config::Accepted(int slot) const {
    switch (slot) {
        case 0: return Slot1;
        case 1: return Slot2;
        case 2: return Slot3;
        default: return {};
    }
}

std::string ItemType8Config::SlotIcon(int slot) const {
    return AtOrEmpty(Ids{Slot1Icon, Slot2Icon, Slot3Icon}, slot);
}

std::optional<int> ItemType8Config::FreeSlotFor(const Ids& held, std::string_view id) const {
    for (int slot = 0; slot < kRecipeSlots; ++slot) {
        // If slots 0 and 1 both accept an id and slot 0 is taken, the answer is 1.
        if (AtOrEmpty(held, slot).empty() && Contains(Accepted(slot), id)) return slot;
    }
    return std::nullopt;
}

const ItemType8Receipt* ItemType8Config::Match(const Ids& held) const {
    for (int slot = 0; slot < kRecipeSlots; ++slot) {
        // Slots that accept nothing are passed over, or an item with two slots would wait for a
        // third forever.
        if (GetSlotCount(slot) > 0 && AtOrEmpty(held, slot).empty()) return nullptr;
    }
    const auto found = std::ranges::find_if(Receipts, [&](const ItemType8Receipt& recipe) {
        // Source has to match the start of the held ids in full: {a, b} fits {a, b, c}, but {a, c}
        // does not. An empty Source would fit anything, so it is ruled out first.
        return !recipe.Source.empty() && std::ranges::mismatch(recipe.Source, held).in1 == recipe.Source.end();
    });
    // The pointer leads into Receipts and lasts only as long as that list is unchanged.
    return found == Receipts.end() ? nullptr : &*found;
}

}  // namespace dwellmix
