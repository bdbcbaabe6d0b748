// The shops' tiles. A stall holds two rows of four small tiles; a tall one takes both rows, a large one half the stall.
#pragma once

#include <string>
#include <string_view>

#include "foundation/widgets/kit.h"
#include "services/shop/tiles/shop_coin_gem_ads_item.h"

namespace dwellmix {

class ShopCoinGemItem;
class ShopPackageController;
class ShopTabItem_ItemController;

inline constexpr float kTileGap = 10;
inline constexpr Vec2 kSmallTile{248, 288};
inline constexpr Vec2 kTallTile{kSmallTile.x, 2 * kSmallTile.y + kTileGap};
inline constexpr Vec2 kLargeTile{2 * kSmallTile.x + kTileGap, kTallTile.y};
/// Where a small or tall tile has its button, and where a large one does.
inline constexpr Placement kTileButton{{0, 64}, {220, 92}, anchor::Bottom};
inline constexpr Placement kLargeTileButton{{0, 78}, {340, 108}, anchor::Bottom};

struct ShowcaseParts {
    SceneObject& root;
    Image& icon;
};

/// A card that can be greyed out.
SceneObject& BuildTileCard(SceneObject& parent, std::string name, Vec2 size, std::string_view art = "card");
/// A tall tile with an item on a pedestal and its name, and with room for a button.
ShowcaseParts BuildShowcase(SceneObject& parent, std::string name, std::string_view itemID);
Button& BuildInfoButton(SceneObject& tile);

ShopTabItem_ItemController& BuildItemSlotTile(SceneObject& parent, int slot);
/// `product` is the last part of the product's id, such as "coin3". It names the tile and its picture too.
ShopCoinGemItem& BuildCurrencyPackTile(SceneObject& parent, const std::string& product);
ShopCoinGemAdsItem& BuildCurrencyVideoTile(SceneObject& parent, ShopCoinGemAdsItem::Kind kind);
/// A `limit` of 0 is none.
ShopPackageController& BuildPackTile(SceneObject& parent, const std::string& product, int limit = 0);
/// The packs of the season's page and of the event shops, from 1.
ShopPackageController& BuildSeasonPackTile(SceneObject& parent, int number);

}  // namespace dwellmix
