// What the shop, the packs, the gifts and the season pass hand out, and the tiers' ad rules.
#include "foundation/records/shop_tables.h"
#include "tests/content/shipped_content.h"

namespace dwellmix::content {
namespace {

constexpr std::size_t kTiers = 7;
// Buy_Slot must have a price for at least this many slots.
constexpr std::size_t kMostInventorySlots = 32;
constexpr std::size_t kPassLevels = 50;

struct PassRow {
    int BPLevel = 0;
    KeyValue VIP;
    KeyValue Free;

    void Fields(JsonFields& field) {
        field("BPLevel", BPLevel);
        field("VIP", VIP);
        field("Free", Free);
    }
};

bool IsCurrencyName(std::string_view key) {
    return key == Currency::Coin || key == Currency::Gem;
}

// Wants an item of the home board and an amount above 0. Currency names are not items, so callers
// whose goods may hold coins or gems have to sort those out first.
void ExpectHomeGoods(const KeyValue& goods) {
    EXPECT_TRUE(Home().HasItem(goods.Key));
    EXPECT_GT(goods.GetValueToInt(), 0) << goods.Key;
}

TEST(Economy, TheShopSellsKnownItemsForMoreThanTheyFetch) {
    for (const auto& offer : ReadRows<ShopItemConfig>("Shop_Item_Config")) {
        TRACE_ROW("Shop_Item_Config", offer.ID);
        ASSERT_TRUE(Home().HasItem(offer.ID));
        for (const auto& price : offer.Cost) {
            EXPECT_TRUE(IsCurrencyName(price.Key)) << price.Key;
            // An item bought for coins must cost more than it sells for, or buying and selling it
            // would earn coins. Equal prices fail as well. A price in gems only has to be above 0.
            EXPECT_GT(price.GetValueToInt(), price.Key == Currency::Coin ? Home().items.Find(offer.ID)->SellPrice : 0);
        }
    }
    EXPECT_GE(ReadTable<std::vector<int>>("Buy_Slot").size(), kMostInventorySlots);
}

TEST(Economy, PacksHoldKnownGoodsHoweverTheyAreGranted) {
    const auto packs = ReadTable<Packs>("IAP_Config");
    for (const auto& pack : packs.packs) {
        TRACE_ROW("IAP_Config", pack.PackID);
        EXPECT_GT(pack.Price, 0);
        for (const auto& goods : pack.Items) {
            if (!IsCurrencyName(goods.Key)) ExpectHomeGoods(goods);
        }
    }
    // Code asks for these packs by id, so each must have its row whatever else the table sells.
    for (const auto id : {Product::Starter1, Product::Starter2, Product::SpecialOffer1, Product::SpecialOffer2,
                          Product::SpecialOffer3, Product::Item1, Product::Item2}) {
        EXPECT_TRUE(packs.GetPackById(id)) << "IAP_Config lacks " << id;
    }
    // The same packs are kept in two tables. Compared as JSON, they must agree in every field that
    // is written out, and in their order.
    EXPECT_TRUE(ToJson(ReadTable<Packs>("iap_packs")) == ToJson(packs)) << "iap_packs differs from IAP_Config";
}

TEST(Economy, RoomGiftsHoldKnownItems) {
    for (const auto& room : ReadRooms()) {
        TRACE_ROW("DecorateConfig", room.RoomID);
        std::ranges::for_each(room.Gift1, ExpectHomeGoods);
    }
}

TEST(Economy, ThePassHasBothTracksAtEveryLevelThatTheSeasonReaches) {
    const std::string table = "SeasonEvent/BattlePass/SSEV102_BPElements_Data";
    const auto rows = ReadRows<PassRow>(table);
    int expected = 1;
    for (const auto& row : rows) {
        TRACE_ROW(table, row.BPLevel);
        // Levels must count 1, 2, 3 without a gap or a repeat, since `expected` moves on by one
        // with each row.
        EXPECT_EQ(row.BPLevel, expected++);
        ExpectHomeGoods(row.Free);
        ExpectHomeGoods(row.VIP);
    }
    EXPECT_EQ(rows.size(), kPassLevels);
    // The season's board is expected to be the last in Boards(). Its 49 levels are the steps
    // between the 50 rows.
    EXPECT_EQ(Boards().back().levels.size(), kPassLevels - 1) << "passing the last row reaches the top level";
}

TEST(Economy, EveryTierHasARuleForEveryPlacement) {
    const auto tiers = ReadTable<PlayerClassifyData>("Player_Classify_Data");
    EXPECT_EQ(tiers.adsFullConditions.size(), kTiers);
    // Stops the test when the size is wrong, because the loop below indexes this collection by
    // tier. The conditions above are only counted, so there a plain EXPECT is enough.
    ASSERT_EQ(tiers.adsSettingsCollection.size(), kTiers);
    for (std::size_t tier = 0; tier < kTiers; ++tier) {
        TRACE_ROW("Player_Classify_Data", tier);
        // Placements are found by their exact spelling, including the lower-case "item_slot2" and
        // "remove_full".
        for (const auto* name : {"Ad_Bubble", "Ad_ItemRecharge", "Ad_EnergyItem", "Ad_ShopItem", "Ad_item_slot2",
                                 "Ad_ShopRefresh", "Ad_PiggyItem", "Ad_Coin", "Ad_Gem", "Ad_remove_full", "Ad_Relax"}) {
            EXPECT_TRUE(FindBy(tiers.adsSettingsCollection[tier].adsSettings, &AdsSetting::adsName, name)) << name;
        }
    }
}

}  // namespace
}  // namespace dwellmix::content
