/*
 * Builds the shop's popup and its stalls out of `kit` widgets and wires them to the `ShopWindow`
 * component. `BuildShopWindow` comes first; its parts are then passed to the stall builders, and
 * each stall adds a tab to the window. Currency stalls also register their tiles there, for
 * `SetUpCurrencyTiles` to fill in later.
 */
#include "services/shop/shop_window_layout.h"

#include "progression/hud/ui_main_controller.h"
#include "progression/widgets/scroll_controllers.h"
#include "services/shop/tiles/shop_coin_gem_item.h"
#include "services/shop/tiles/tile_layouts.h"

namespace dwellmix {
namespace {

using kit::Material;

constexpr Vec2 kWindowSize{1760, 870};
/// Low enough for the HUD's counters to clear the ribbon.
constexpr float kWindowDrop = 84;
constexpr Vec2 kStallSize{1060, 696};
constexpr float kSignSize = 112;
// 112 + 18 = 130: the row of stalls begins 18 to the right of the column of signs.
constexpr float kStallsInset = kSignSize + 18;
constexpr Vec2 kPostSize{24, 730};
constexpr int kPacksPerCurrency = 6;

StallParts BuildCurrencyStall(const ShopWindowParts& shop, const StallLook& look, const std::string& product,
                              ShopCoinGemAdsItem::Kind kind) {
    const StallParts stall = BuildStall(shop, look);
    // The row takes its children in order, so the tall video tile stands before the grid of packs.
    shop.window.currencyVideos.emplace_back(BuildCurrencyVideoTile(stall.counter, kind));
    SceneObject& grid = BuildTileGrid(stall.counter);
    for (int pack = 1; pack <= kPacksPerCurrency; ++pack) {
        // Gives "coin1" to "coin6" or "gem1" to "gem6", from which the tile makes both its product
        // id and its picture's name.
        shop.window.currencyPacks.emplace_back(BuildCurrencyPackTile(grid, product + std::to_string(pack)));
    }
    return stall;
}

}  // namespace

ShopWindowParts BuildShopWindow(SceneObject& parent, std::string name, UIMainController& hud) {
    const auto popup = kit::Popup(parent, std::move(name), "txt_shop", kWindowSize);
    popup.root.sortingOrder = layer::kSecondPopup;
    popup.window.place.at.y = -kWindowDrop;
    auto& window = popup.root.Add<ShopWindow>();
    window.view = popup.view;
    window.title = popup.title;
    window.body = popup.body;
    window.hud = hud;

    SceneObject& page = popup.body.AddChild("Main", Placement::Fill());
    // Outside the scroll view, so the signs stay put while the stalls slide.
    SceneObject& signs =
        kit::Column(page, "Signs", {{kSignSize / 2, 0}, {kSignSize, kStallSize.y}, anchor::Left}, 4, 1);
    ScrollView& scroll = kit::ScrollRow(page, "Stalls", Placement::Fill({kStallsInset, 0, 0, 0}), 24);
    // The stalls slide out of sight behind these.
    kit::Plate(page, "Post", "shop_post", {{kStallsInset, 0}, kPostSize, anchor::Left});
    kit::Plate(page, "Post", "shop_post", {{}, kPostSize, anchor::Right});
    window.scrollSnap = scroll.Object().Add<ScrollSnapController>();
    return {window, popup.close, popup.body, page, scroll.Content(), signs};
}

StallParts BuildStall(const ShopWindowParts& shop, const StallLook& look) {
    ShopWindow& window = shop.window;
    // Counted before this stall is added, so the first gets 1. The number becomes the object's
    // name, which `ScrollTo` hands to the scroller as text. Callers scroll by enum value, so the
    // order of building must match: `ShopPanel::Coins` is 5, and its stall must be the home shop's
    // fifth.
    const int panel = int(window.ShopTab.size()) + 1;

    SceneObject& root = shop.stalls.AddChild(std::to_string(panel), {.size = kStallSize, .pivot = {0, 0.5F}});
    kit::Plate(root, "Back", "shop_stall", Placement::Fill({6, 40, 6, 0}));
    SceneObject& counter =
        kit::Row(root, "Counter", {{0, 14}, {kStallSize.x, kTallTile.y}, anchor::Bottom, {0.5F, 0}}, kTileGap);
    kit::Icon(root, "Awning", kit::SpriteName("shop_awning", look.material),
              {.anchor = anchor::Top, .pivot = {0.5F, 1}});
    kit::Label(root, "Title", kit::Ink(34), {{0, -40}, {350, 50}, anchor::Top}, look.titleKey);

    SceneObject& sign =
        kit::Plate(shop.signs, look.name, kit::SpriteName("button", look.material), {.size = Vec2{kSignSize}}).Object();
    kit::Icon(sign, "Icon", look.icon, {{0, 7}, {80, 80}});
    // `panel` is captured by value because the local is gone by the time of a click; `window`
    // refers to the component itself.
    kit::Clickable(sign).OnClick(window, [&window, panel] { window.ScrollTo(panel); });

    window.ShopTab.push_back({root, sign});
    return {root, counter, sign};
}

StallParts BuildItemsStall(const ShopWindowParts& shop) {
    return BuildStall(shop, {"Items", "txt_shop_items", "icon_basket", Material::Teal});
}

StallParts BuildCoinStall(const ShopWindowParts& shop) {
    return BuildCurrencyStall(shop, {"Coins", "pack_coins", "icon_coin", Material::Gold}, "coin",
                              ShopCoinGemAdsItem::Kind::Coins);
}

StallParts BuildGemStall(const ShopWindowParts& shop) {
    return BuildCurrencyStall(shop, {"Gems", "pack_gems", "icon_gem", Material::Plum}, "gem",
                              ShopCoinGemAdsItem::Kind::Gems);
}

SceneObject& BuildTileGrid(SceneObject& counter) {
    constexpr int kColumns = 3;
    // Three tiles have two gaps between them, so one gap is taken off the three. The height is a
    // tall tile's, to match the video tile beside the block.
    return kit::Grid(counter, "Tiles", {.size = {kColumns * (kSmallTile.x + kTileGap) - kTileGap, kTallTile.y}},
                     kColumns, Vec2{kTileGap});
}

Text& BuildTimeTag(SceneObject& parent, const Placement& place) {
    const auto tag = kit::Pill(parent, "TimeLeft", Material::Walnut, place.SizedOr({190, 46}));
    kit::Icon(tag.root, "Clock", "icon_clock", {{6, 3}, {58, 58}, anchor::Left});
    tag.label.Object().place.at.x = 12;
    return tag.label;
}

}  // namespace dwellmix
