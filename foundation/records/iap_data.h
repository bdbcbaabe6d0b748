// The shop's saved state, and the rules that decide the day's catalogue.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/shop_tables.h"

namespace dwellmix {

class Dice;

inline constexpr int kShopItemSlots = 6;

struct ShopItemData {
    std::string ID;
    int Slot = 0;
    /// A currency and a price; empty in a video slot.
    KeyValue Cost;
    VideoSlot Ads = VideoSlot::None;
    int Type_ID = 0;
    /// Purchases or claims left today.
    int Current = 0;

    void Fields(JsonFields& field);
};

/// What the item slots are drawn from. `DataController::GetShopSupply` gives the present one.
struct ShopSupply {
    std::span<const ShopItemConfig> rows;
    /// The videos that are left today for each of the two video slots.
    int firstSlotQuota = 0;
    int lastSlotQuota = 0;
    Dice& dice;
};

/// Every `now` and time stamp is in local time.
struct IAPData {
    IAPData() = default;
    /// The state of a new player. It has no item slots until the first daily reset.
    explicit IAPData(double now);

    bool BuyedStarterPack = false;
    double StarterPackTimeStamp = 0;
    double RefreshTimeStamp = 0;
    std::array<bool, 2> BuyedSaleOfTheDayPack{};
    double ClaimPiggyTimeStamp = 0;
    std::array<std::string, 2> SaleOfTheDayPack;
    /// The piggy bank and the energy item.
    std::array<bool, 2> BuyedDailyOfferPack{};
    std::vector<ShopItemData> ShopItemDatas;
    double ShopTabItem_Slot0AdsTimeStamp = 0;
    double ShopTabItem_Slot1AdsTimeStamp = 0;
    double ShopCoinAdsTimeStamp = 0;
    double ShopItemRefreshTimeStamp = 0;
    double ShopGemAdsTimeStamp = 0;
    /// Purchases of each shop box; empty until the first.
    std::vector<int> ShopBoxBuyTime;
    int BuyEnergyByGem = 0;

    /// The daily reset; it does nothing for the second time in a day.
    void SetUpIAPData(const ShopSupply& supply, double now);
    /// Draws all the slots again. One that the table has no row for is left out.
    void RefreshShopItem(const ShopSupply& supply);
    /// Appends a slot that is sold for that currency.
    void GetRandomShopItemData(std::string_view typeCost, const ShopSupply& supply);
    /// Gives the last slot, whose videos are spent, to an item sold for coins.
    void RefreshShopItemSlot2(const ShopSupply& supply);
    /// Fills up a short list first. Null when the slot has nothing to offer; good until the slots next change.
    ShopItemData* GetShopItemData(int slot, const ShopSupply& supply);
    bool ShopItemDatasContainItemType(int typeID) const;

    int GetIndexSaleOfTheDay(std::string_view packID) const;
    /// Restarts the starter packs' cycle when it has run out.
    std::string GetSaleOfTheDayPack1(double now);
    static std::string GetSaleOfTheDayPack2(double now);
    void Fields(JsonFields& field);
};

}  // namespace dwellmix
