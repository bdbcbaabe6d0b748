/*
 * Builds the whole home shop and wires it to a ShopController: the HUD's starter button, the
 * window, and the main, starter and season pages inside it. Each builder makes its widgets,
 * connects their clicks and stores references in the controller's public fields. Many labels are
 * left without a final text, for the controller fills them when a page opens or a countdown ticks.
 * The position of an entry in those lists matters, as the controller finds offers, boxes and
 * season packs by index.
 */
#include "services/shop/shop_layout.h"

#include "foundation/records/iap_data.h"
#include "foundation/widgets/image_effects.h"
#include "progression/hud/home_hud_layout.h"
#include "services/shop/purchase/iap_silent_processer.h"
#include "services/shop/shop_window_layout.h"
#include "services/shop/tiles/shop_package_controller.h"
#include "services/shop/tiles/shop_tab_item_controller.h"
#include "services/shop/tiles/tile_layouts.h"

namespace dwellmix {
namespace {

using kit::Material;

/// Whichever two are on sale, the first sale pack comes before the second.
constexpr std::array kSalePacks{"starter1", "starter2", "item1", "spoffer1", "spoffer2", "spoffer3", "item2"};
// SeasonPacksForTier returns indexes up to 3, so the season page needs at least four tiles.
constexpr int kSeasonPacks = 4;
// No size is set here. The time tags use this placement whole, while the offer wall button borrows
// its position and anchor and adds a size of its own.
constexpr Placement kOnAwning{{-150, -40}, {}, anchor::TopRight};
constexpr Placement kOnSign{{-14, -14}, {44, 44}, anchor::TopRight};

std::vector<Ref<ShopPackageController>> BuildSalePacks(SceneObject& row) {
    std::vector<Ref<ShopPackageController>> tiles;
    // A tile is made for every pack, sold today or not, because the sale changes without the page
    // being rebuilt. SetUpSalePacks later shows the right ones, in this order.
    for (const char* product : kSalePacks) tiles.emplace_back(BuildPackTile(row, product));
    return tiles;
}

void BuildSaleStall(const ShopWindowParts& window, ShopController& shop) {
    const StallParts stall = BuildStall(window, {"Sale", "txt_shop_sale", "shop_tag", Material::Coral});
    shop.SaleOfTheDay = BuildSalePacks(stall.counter);
    // Joins the list that CountDownShop writes every second. The daily stall adds its own tag to
    // the same list, so both show the time to midnight.
    shop.txtDayEnds.emplace_back(BuildTimeTag(stall.root, kOnAwning));
}

void BuildDailyStall(const ShopWindowParts& window, ShopController& shop) {
    const StallParts stall = BuildStall(window, {"Daily", "txt_shop_daily", "icon_gift", Material::Leaf});
    shop.txtDayEnds.emplace_back(BuildTimeTag(stall.root, kOnAwning));
    // The item's index is also its index in dailyOffers, which has two entries, so the item table
    // must not grow beyond that array.
    for (std::size_t offer = 0; offer < kDailyOfferItems.size(); ++offer) {
        const std::string item(kDailyOfferItems[offer]);
        SceneObject& tile = BuildTileCard(stall.counter, "Offer" + std::to_string(offer), kLargeTile);
        SceneObject& picture =
            kit::Icon(tile, "Picture", "shop_daily" + std::to_string(offer), {.at = {0, -158}, .anchor = anchor::Top})
                .Object();
        kit::Label(tile, "Name", kit::Face(38), {{0, -56}, {420, 56}, anchor::Top}, "name_" + item);
        kit::Label(tile, "Note", kit::Note(30), {{0, 208}, {450, 124}, anchor::Bottom}, "des_" + item);
        Button& watch =
            kit::TextButton(tile, "Video", Material::Plum, "txt_free", kLargeTileButton, "icon_video").button;
        // The index is captured by value, as the loop variable is gone by the time of a click.
        watch.OnClick(shop, [&shop, offer] { shop.OnBtnDailyOfferClick(offer); });
        // The order follows the fields of DailyOffer: button, grey effect, spawn point. The effect
        // is looked up on the tile card, and a claimed reward starts from the picture.
        shop.dailyOffers[offer] = {watch, tile.Get<GrayAllImage>(), picture};
    }
}

// Offers two ways to the same redraw of the item slots: a video, limited by quota and cooldown,
// and a gem payment, limited by neither.
void BuildRefreshTile(SceneObject& counter, ShopController& shop) {
    SceneObject& tile = BuildTileCard(counter, "Refresh", kTallTile, "card_gold");
    kit::Icon(tile, "Picture", "shop_refresh", {.at = {0, -130}, .anchor = anchor::Top});
    kit::Label(tile, "Note", kit::Note(28), {{0, -292}, {216, 110}, anchor::Top}, "txt_shop_refresh_note");

    // This is the text that CountDownShop restores whenever no cooldown is running.
    const auto video = kit::TextButton(tile, "Video", Material::Plum, "txt_Reresh",
                                       {{0, 166}, kTileButton.size, anchor::Bottom}, "icon_video");
    shop.btnRefreshAds = video.button.OnClick(shop, &ShopController::OnBtnRefreshAdsClick);
    shop.txtRefreshAds = video.label;
    // Attached to the video button, so the number disappears with it when the quota reaches zero.
    shop.txtRefreshAdsQuota =
        kit::Badge(video.root, "Quota", Material::Coral, {{-14, -4}, {48, 48}, anchor::TopRight}).label;

    const auto gems = kit::PriceButton(tile, "Buy", Material::Sky, "icon_gem", kTileButton);
    // The gem price is a constant, so it is written once here and not on each opening.
    gems.price.SetText(std::to_string(kRefreshGemCost));
    gems.button.OnClick(shop, &ShopController::OnBtnRefreshGemClick);
}

void BuildItemStall(const ShopWindowParts& window, ShopController& shop) {
    const StallParts stall = BuildItemsStall(window);
    shop.txtHalfDayEnd = BuildTimeTag(stall.root, kOnAwning);
    SceneObject& grid = BuildTileGrid(stall.counter);
    for (int slot = 0; slot < kShopItemSlots; ++slot) shop.slots.emplace_back(BuildItemSlotTile(grid, slot));
    // Placed on the counter next to the grid, which keeps the grid for item slots alone.
    BuildRefreshTile(stall.counter, shop);
}

void BuildBoxStall(const ShopWindowParts& window, ShopController& shop) {
    const StallParts stall = BuildStall(window, {"Boxes", "txt_shop_boxes", "shop_crate", Material::Sky});
    for (std::size_t box = 0; box < ShopTabBoxID.size(); ++box) {
        const ShowcaseParts tile = BuildShowcase(stall.counter, "Box" + std::to_string(box), ShopTabBoxID[box]);
        const auto buy = kit::PriceButton(tile.root, "Buy", Material::Leaf, "icon_coin", kTileButton);
        // The box index captured here is shared by the price labels, the base costs and the saved
        // purchase counts, all of which follow ShopTabBoxID.
        buy.button.OnClick(shop, [&shop, box] { shop.OnBtnBoxClick(box); });
        // The price label stays unset until SetUpBoxes works out what the next box costs. A bought
        // box appears from the icon.
        shop.boxes[box] = {buy.price, tile.icon.Object()};
    }
}

void BuildMainPage(const ShopWindowParts& window, ShopController& shop) {
    // The main page is the window's own page, while the other two are added to the window's body.
    // OpenPage switches between all three.
    shop.mainPage = window.page;
    BuildSaleStall(window, shop);
    BuildDailyStall(window, shop);
    BuildItemStall(window, shop);
    BuildBoxStall(window, shop);
    // Both dots follow CheckNotification, which lights them when a rewarded ad for that currency
    // can be shown.
    shop.CoinNotification = kit::AlertDot(BuildCoinStall(window).sign, "Dot", kOnSign);
    const StallParts gems = BuildGemStall(window);
    shop.GemNotification = kit::AlertDot(gems.sign, "Dot", kOnSign);
    kit::TextButton(gems.root, "OfferWall", Material::Gold, "txt_shop_offers",
                    {kOnAwning.at, {230, 76}, kOnAwning.anchor})
        .button.OnClick(shop, &ShopController::OnClickOfferWall);
}

// Holds references to objects in the scene tree, so it must be filled on creation and is meant for
// use while a page is being built. The row arrives empty, for the caller to add tiles.
struct OfferPageParts {
    SceneObject& root;
    SceneObject& poster;
    SceneObject& row;
};

/// The guide in a shop window, beside two packs.
OfferPageParts BuildOfferPage(SceneObject& body, std::string name, const char* posterArt, const char* noteKey) {
    SceneObject& page = body.AddChild(std::move(name), Placement::Fill());
    SceneObject& poster = kit::Icon(page, "Poster", posterArt, {.at = {300, 0}, .anchor = anchor::Left}).Object();
    kit::Label(page, "Note", kit::Note(34), {{-526, -44}, {1000, 80}, anchor::TopRight}, noteKey);
    return {page, poster, kit::Row(page, "Packs", {{-526, -40}, {1040, kLargeTile.y}, anchor::Right}, 20)};
}

void BuildStarterPage(SceneObject& body, ShopController& shop) {
    const auto page = BuildOfferPage(body, "Starter", "shop_poster_starter", "txt_shop_starter_note");
    shop.starterPage = page.root;
    // These are separate tiles from those of the sale stall, though built from the same list. Each
    // page's set is refreshed when that page opens.
    shop.Starter = BuildSalePacks(page.row);
    SceneObject& burst =
        kit::Icon(page.poster, "Saving", "shop_burst", {{-70, -90}, {200, 200}, anchor::TopRight}).Object();
    // The saving and the countdown appear both here and on the HUD button. The controller writes
    // to every label in each list, so the two places stay equal.
    shop.txtStarterSaleTags.emplace_back(
        kit::Label(burst, "Label", kit::Face(38, Material::Coral), {.size = {140, 110}}));
    shop.txtStarterCountDowns.emplace_back(BuildTimeTag(page.poster, {{0, 44}, {250, 58}, anchor::Bottom}));
}

void BuildSeasonPage(SceneObject& body, ShopController& shop) {
    const auto page = BuildOfferPage(body, "Season", "shop_poster_season", "txt_shop_season_note");
    shop.seasonPage = page.root;
    // Packs are numbered from 1 but stored from 0. Indexes 1 and 2, chosen for tier 5, are
    // therefore packs 2 and 3.
    for (int pack = 1; pack <= kSeasonPacks; ++pack) shop.SSEventPack.emplace_back(BuildSeasonPackTile(page.row, pack));
}

void BuildStarterButton(SceneObject& column, ShopController& shop) {
    const auto tile = kit::TileButton(column, "StarterPack", Material::Teal, "icon_gift", {}, {.size = kOfferTileSize});
    tile.button.OnClick(shop, &ShopController::ShowStarterPack);
    // The button has no caption of its own: its label is the countdown.
    shop.txtStarterCountDowns.emplace_back(tile.label);
    SceneObject& burst = kit::Icon(tile.root, "Saving", "shop_burst", {{-6, -22}, {84, 84}, anchor::TopRight}).Object();
    shop.txtStarterSaleTags.emplace_back(
        kit::Label(burst, "Label", kit::Face(17, Material::Coral), {.size = {64, 50}}));
    shop.goBtnStarter = tile.root;
    // Stays hidden until CheckBtnStarterPack finds the shop unlocked and the pack unbought.
    tile.root.SetActive(false);
}

}  // namespace

ShopController& BuildShop(SceneObject& parent, UIController& hud) {
    SceneObject& root = parent.AddChild("HomeShop", Placement::Fill());
    // The constructor publishes the instance, so ShopController::Instance() already returns this
    // object while its fields below are still empty.
    auto& shop = root.Add<ShopController>();
    // These lists are copied, so the HUD must have filled them before this call. Buttons added to
    // it later would not reach the shop.
    shop.goBtnShops = hud.goBtnShops;
    shop.Notification = hud.shopNotifications;
    BuildStarterButton(*hud.offersSlot, shop);

    const ShopWindowParts window = BuildShopWindow(root, "ShopPanel", hud);
    shop.Contain = window.window;
    window.close.OnClick(shop, &ShopController::OnHide);
    BuildMainPage(window, shop);
    BuildStarterPage(window.body, shop);
    BuildSeasonPage(window.body, shop);

    // Sits on an object of its own under the root, apart from the window, so opening or closing a
    // page does not switch it off.
    root.AddChild("OutsidePurchases").Add<IAPSilentProcesser>();
    return shop;
}

}  // namespace dwellmix
