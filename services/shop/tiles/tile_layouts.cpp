/*
 * Builds the shop's tiles. An item, currency, video or pack tile starts as a card, gets its
 * component, and has that component's references filled and its buttons connected. Prices, counts
 * and the button on show stay blank or provisional until the component's `SetUpData` runs, so that
 * call must come before the tile is of use. `BuildShowcase` returns just the card and its icon,
 * and leaves the rest to its caller.
 */
#include "services/shop/tiles/tile_layouts.h"

#include "foundation/assets/resource_helper.h"
#include "foundation/records/iap_data.h"
#include "foundation/widgets/image_effects.h"
#include "services/shop/purchase/purchase_layout.h"
#include "services/shop/tiles/shop_coin_gem_item.h"
#include "services/shop/tiles/shop_package_controller.h"
#include "services/shop/tiles/shop_tab_item_controller.h"
#include "services/shop/tiles/video_cooldown.h"

namespace dwellmix {
namespace {

using kit::Material;

// Goes before the short name, which also picks the picture: product "coin1" has the picture
// "shop_coin1".
constexpr char kProductPrefix[] = "vantoro.dwellmix.";
// For each season pack by itself, as purchases are counted under the pack's own product id.
constexpr int kSeasonPackLimit = 3;

struct VideoParts {
    Button& button;
    VideoCooldown& cooldown;
};

VideoParts BuildVideoButton(SceneObject& tile) {
    const auto video = kit::TextButton(tile, "Video", Material::Plum, "txt_free", kTileButton, "icon_video");
    SceneObject& wait = kit::Plate(tile, "Cooldown", "well", {{0, 66}, {220, 80}, anchor::Bottom}).Object();
    kit::Icon(wait, "Clock", "icon_clock", {{44, 0}, {56, 56}, anchor::Left});

    // The component goes on the tile and not on either of its two views, so hiding a view leaves
    // it active.
    auto& cooldown = tile.Add<VideoCooldown>();
    cooldown.videoView = video.root;
    cooldown.cooldownView = wait;
    cooldown.txtCooldown = kit::Label(wait, "Time", kit::Ink(32), {{28, 0}, {130, 50}});
    return {video.button, cooldown};
}

SceneObject& BuildRemoveAdsBadge(SceneObject& tile) {
    return kit::Pill(tile, "RemovesAds", Material::Coral, {{-56, -12}, {112, 34}, anchor::TopRight}, "txt_no_ads").root;
}

}  // namespace

SceneObject& BuildTileCard(SceneObject& parent, std::string name, Vec2 size, std::string_view art) {
    SceneObject& card = kit::Plate(parent, std::move(name), art, {.size = size}).Object();
    // The item, video and pack builders fetch this with `Get`, so it must be here before the card
    // is returned.
    card.Add<GrayAllImage>();
    return card;
}

ShowcaseParts BuildShowcase(SceneObject& parent, std::string name, std::string_view itemID) {
    SceneObject& tile = BuildTileCard(parent, std::move(name), kTallTile);
    kit::Icon(tile, "Alcove", "shop_alcove", {.at = {0, -180}, .anchor = anchor::Top});
    Image& icon = kit::Icon(tile, "Item", {}, {{0, -196}, {176, 176}, anchor::Top});
    icon.sprite = ResourceHelper::GetIconSprite(itemID);
    TextStyle letters = kit::Note(32);
    letters.colour = kit::kInk;
    // The text key is made from the id: "34_3_1" gives "name_34_3_1".
    kit::Label(tile, "Name", letters, {{0, 172}, {216, 100}, anchor::Bottom}, "name_" + std::string(itemID));
    return {tile, icon};
}

Button& BuildInfoButton(SceneObject& tile) {
    // The area that takes the click is 96 wide and the visible face 54, so a tap may miss the face
    // by 21 on each side.
    SceneObject& area = tile.AddChild("Info", {{-42, -42}, {96, 96}, anchor::TopRight});
    SceneObject& face = kit::Plate(area, "Face", "round_sky", {.size = {54, 54}}).Object();
    kit::Icon(face, "Icon", "glyph_info", {{0, 3}, {34, 34}});
    return kit::Clickable(area);
}

ShopTabItem_ItemController& BuildItemSlotTile(SceneObject& parent, int slot) {
    SceneObject& root = BuildTileCard(parent, "Slot" + std::to_string(slot), kSmallTile);
    auto& tile = root.Add<ShopTabItem_ItemController>();
    tile.Slot = slot;
    // Only the last slot has a placement of its own, so its quota, which decides when that slot is
    // refreshed, is looked up apart from the others'.
    if (slot == kShopItemSlots - 1) tile.AdsName = AdPlacement::ShopItemSlot2;
    tile.grey = root.Get<GrayAllImage>();

    kit::Plate(root, "Well", "well_mint", {{0, -76}, {220, 124}, anchor::Top});
    tile.icon = kit::Icon(root, "Item", {}, {{0, -75}, {122, 122}, anchor::Top});
    tile.txtCount = kit::Label(root, "Count", kit::Note(22), {{0, 128}, {216, 30}, anchor::Bottom});
    BuildInfoButton(root).OnClick(tile, &ShopTabItem_ItemController::OnBtnInfoClick);

    // The coin is provisional: `SetUpData` puts the offer's own currency there.
    const auto cost = kit::PriceButton(root, "Buy", Material::Leaf, "icon_coin", kTileButton);
    tile.btnCost = cost.button.OnClick(tile, &ShopTabItem_ItemController::OnBtnCostClic);
    tile.currencyIcon = cost.currency;
    tile.txtCost = cost.price;
    // Built for every slot, priced ones too: which button applies is known only from the offer, in
    // `SetUpData`.
    const VideoParts video = BuildVideoButton(root);
    tile.btnAds = video.button.OnClick(tile, &ShopTabItem_ItemController::OnBtnAdsClick);
    tile.cooldown = video.cooldown;
    return tile;
}

ShopCoinGemItem& BuildCurrencyPackTile(SceneObject& parent, const std::string& product) {
    SceneObject& root = BuildTileCard(parent, product, kSmallTile);
    auto& tile = root.Add<ShopCoinGemItem>();
    tile.PackeID = kProductPrefix + product;
    // The picture is also the point from which the bought currency is spawned.
    tile.SpawnPos = kit::Icon(root, "Picture", "shop_" + product, {.at = {0, -78}, .anchor = anchor::Top}).Object();
    tile.txtAmount = kit::Label(root, "Amount", kit::Ink(32), {{0, 128}, {216, 40}, anchor::Bottom});
    tile.removeAdsBadge = BuildRemoveAdsBadge(root);
    // Takes the product id set above; the tile grants nothing until the button signals a completed
    // purchase.
    BuildPurchaseButton(root, tile.PackeID, kTileButton)
        .PurchaseCompleted.Connect(tile, &ShopCoinGemItem::OnFinishPurchase);
    return tile;
}

ShopCoinGemAdsItem& BuildCurrencyVideoTile(SceneObject& parent, ShopCoinGemAdsItem::Kind kind) {
    const bool isGems = kind == ShopCoinGemAdsItem::Kind::Gems;
    SceneObject& root = BuildTileCard(parent, isGems ? "FreeGems" : "FreeCoins", kTallTile, "card_gold");
    auto& tile = root.Add<ShopCoinGemAdsItem>();
    tile.Type = kind;
    tile.AdsName = isGems ? AdPlacement::Gem : AdPlacement::Coin;
    // The upper bounds are never drawn: gems run from 2 to 5 and coins from 20 to 40, which is why
    // the label below takes 1 off and reads "2 - 5" or "20 - 40".
    tile.RewardValueMin = isGems ? 2 : 20;
    tile.RewardValueMax = isGems ? 6 : 41;
    tile.grey = root.Get<GrayAllImage>();

    tile.SpawnPos = kit::Icon(root, "Picture", isGems ? "shop_free_gems" : "shop_free_coins",
                              {.at = {0, -180}, .anchor = anchor::Top})
                        .Object();
    kit::Label(root, "Name", kit::Ink(32), {{0, 202}, {216, 44}, anchor::Bottom},
               isGems ? "txt_shop_free_gems" : "txt_shop_free_coins");
    kit::Label(root, "Amount", kit::Note(30), {{0, 156}, {216, 40}, anchor::Bottom})
        .SetText(fmt::format("{} - {}", tile.RewardValueMin, tile.RewardValueMax - 1));

    const VideoParts video = BuildVideoButton(root);
    tile.btnWatch = video.button.OnClick(tile, &ShopCoinGemAdsItem::OnBtnAdsClick);
    tile.cooldown = video.cooldown;
    // `SetUpData` hides this label's parent when the quota is spent, so the label has to stay a
    // direct child of its badge.
    tile.txtRemainQuota =
        kit::Badge(video.button.Object(), "Quota", Material::Coral, {{-14, -4}, {48, 48}, anchor::TopRight}).label;
    return tile;
}

ShopPackageController& BuildPackTile(SceneObject& parent, const std::string& product, int limit) {
    SceneObject& root = BuildTileCard(parent, product, kLargeTile);
    auto& tile = root.Add<ShopPackageController>();
    tile.PackeID = kProductPrefix + product;
    tile.grey = root.Get<GrayAllImage>();

    kit::Icon(root, "Picture", "shop_" + product, {.at = {0, -158}, .anchor = anchor::Top});
    tile.txtTitle = kit::Label(root, "Title", kit::Face(38), {{0, -56}, {420, 56}, anchor::Top});
    tile.removeAdsBadge = BuildRemoveAdsBadge(root);
    tile.contentParent = kit::Row(root, "Contents", {{0, 208}, {480, 124}, anchor::Bottom}, 8);
    // A recipe, not a finished widget: `ShowPack` runs it once for each content and expects a
    // `DisplayItem` on what it returns.
    tile.pfContent = {"PackContent", [](SceneObject& row) -> SceneObject& {
                          return kit::RewardChip(row, "Content", {.size = {112, 124}}).Object();
                      }};

    CustomIAPButton& buy = BuildPurchaseButton(root, tile.PackeID, kLargeTileButton);
    buy.PurchaseCompleted.Connect(tile, &ShopPackageController::OnFinishPurchase);
    tile.btnBuy = buy.Object().Get<Button>();
    // With a limit of 0 or less the pack is unlimited and `txtQuota` stays unset, which holds
    // because `SetUpData` touches it only when `isLimited` is true.
    if (limit > 0) {
        tile.isLimited = true;
        tile.limitedAmount = limit;
        tile.txtQuota =
            kit::Badge(buy.Object(), "Quota", Material::Coral, {{-14, -10}, {56, 56}, anchor::TopRight}).label;
    }
    return tile;
}

// Number 1 gives the product "season1" and the picture "shop_season1".
ShopPackageController& BuildSeasonPackTile(SceneObject& parent, int number) {
    return BuildPackTile(parent, "season" + std::to_string(number), kSeasonPackLimit);
}

}  // namespace dwellmix
