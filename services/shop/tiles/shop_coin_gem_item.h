// A store pack of coins or of gems.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace dwellmix {

class Text;

class ShopCoinGemItem : public Component {
public:
    std::string PackeID;

    Ref<SceneObject> SpawnPos;
    Ref<Text> txtAmount;
    Ref<SceneObject> removeAdsBadge;

    void SetUpData();
    /// The store listener saves what this grants.
    void OnFinishPurchase();
};

}  // namespace dwellmix
