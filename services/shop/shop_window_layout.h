// The window of a shop, and the stalls that stand in it.
#pragma once

#include <string>

#include "foundation/widgets/kit.h"
#include "services/shop/shop_window.h"

namespace dwellmix {

struct ShopWindowParts {
    ShopWindow& window;
    Button& close;
    SceneObject& body;
    /// Holds the row of stalls and the column of their signs.
    SceneObject& page;
    SceneObject& stalls;
    SceneObject& signs;
};

struct StallLook {
    /// Of its sign.
    const char* name;
    const char* titleKey;
    const char* icon;
    kit::Material material;
};

struct StallParts {
    SceneObject& root;
    /// A row for tiles.
    SceneObject& counter;
    SceneObject& sign;
};

ShopWindowParts BuildShopWindow(SceneObject& parent, std::string name, UIMainController& hud);

/// Each stall takes the next panel number.
StallParts BuildStall(const ShopWindowParts& shop, const StallLook& look);
/// Empty, for the shop to stock.
StallParts BuildItemsStall(const ShopWindowParts& shop);
StallParts BuildCoinStall(const ShopWindowParts& shop);
StallParts BuildGemStall(const ShopWindowParts& shop);
/// A block of six small tiles, for a stall's counter.
SceneObject& BuildTileGrid(SceneObject& counter);
/// A clock and a time on a dark tag.
Text& BuildTimeTag(SceneObject& parent, const Placement& place);

}  // namespace dwellmix
