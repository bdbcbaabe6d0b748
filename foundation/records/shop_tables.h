// What the shop can offer: the rows of "Shop_Item_Config" and the store packs of "IAP_Config".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/key_value.h"
#include "foundation/toolkit/lists.h"

namespace dwellmix {

/// The keys by which prices, packs and gifts name a currency.
namespace Currency {
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view Gem = "Gem";
}  // namespace Currency

namespace Product {
inline constexpr std::string_view Starter1 = "vantoro.dwellmix.starter1";
inline constexpr std::string_view Starter2 = "vantoro.dwellmix.starter2";
inline constexpr std::string_view SpecialOffer1 = "vantoro.dwellmix.spoffer1";
inline constexpr std::string_view SpecialOffer2 = "vantoro.dwellmix.spoffer2";
inline constexpr std::string_view SpecialOffer3 = "vantoro.dwellmix.spoffer3";
inline constexpr std::string_view Item1 = "vantoro.dwellmix.item1";
inline constexpr std::string_view Item2 = "vantoro.dwellmix.item2";
}  // namespace Product

/// Which of the shop's item slots is paid for by a video.
enum class VideoSlot { None, First, Last };

struct ShopItemConfig {
    std::string ID;
    /// One price for each currency that it may be sold for.
    KeyValues Cost;
    /// The video slot that it may fill.
    VideoSlot Ads = VideoSlot::None;
    /// Its family: two slots should not offer the same one.
    int Type_ID = 0;

    const KeyValue* GetCost(std::string_view costType) const { return FindBy(Cost, &KeyValue::Key, costType); }
    void Fields(JsonFields& field);
};

struct Pack {
    /// The store's product id.
    std::string PackID;
    float Price = 0;
    /// The text key of its title.
    std::string PackName;
    /// A currency or an item id, and how many.
    KeyValues Items;

    void Fields(JsonFields& field);
};

struct Packs {
    std::vector<Pack> packs;

    const Pack* GetPackById(std::string_view packId) const { return FindBy(packs, &Pack::PackID, packId); }
    float GetPackPrice(std::string_view packId) const {
        const auto* pack = GetPackById(packId);
        return pack ? pack->Price : 0;
    }
    void Fields(JsonFields& field);
};

}  // namespace dwellmix
