// A store pack with several contents, of which a player may be allowed only so many.
#pragma once

#include <string>
#include <vector>

#include "foundation/records/key_value.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

class Button;
class GrayAllImage;
class Text;

enum class ShopPackType { Unchanged = -999, SaleOfTheDay = 0, Other = 1 };

class ShopPackageController : public Component {
public:
    std::string PackeID;
    ShopPackType PackType = ShopPackType::Other;
    /// The limit is for life, and is kept outside the save.
    bool isLimited = false;
    int limitedAmount = 0;

    Ref<Text> txtTitle;
    /// Carries a `DisplayItem`.
    Template pfContent;
    Ref<SceneObject> contentParent;
    Ref<Button> btnBuy;
    Ref<GrayAllImage> grey;
    /// Only on a limited tile.
    Ref<Text> txtQuota;
    Ref<SceneObject> removeAdsBadge;

    /// A tile that has once been closed stays so.
    void SetUpData(bool canBuy, ShopPackType packType);
    /// The store listener saves what this grants.
    void OnFinishPurchase();

private:
    struct Content {
        KeyValue goods;
        Ref<SceneObject> widget;
    };

    void ShowPack();
    std::string LimitKey() const { return "limited2112" + PackeID; }

    std::vector<Content> contents_;
    bool isInit_ = false;
};

}  // namespace dwellmix
