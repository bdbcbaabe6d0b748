// A reward's icon: it pops up, drifts a little, and then flies to what receives it.
#pragma once

#include <functional>
#include <string>

#include "platform/picture.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

/// What stands for a currency where an item id would.
namespace FlyKeyword {
inline constexpr char Coin[] = "Coin";
inline constexpr char Gem[] = "Gem";
inline constexpr char Energy[] = "Energy";
inline constexpr char Experience[] = "EXP";
}  // namespace FlyKeyword

/// Placed by its caller first. `callback` may be empty; it runs once, on arrival.
class ItemDoneTaskController : public Component {
public:
    /// In world units.
    struct Range {
        float low = 0, high = 0;
    };

    Template pfFlyItem;

    void SetUpData(const std::string& ItemID, SceneObject* FunitureTarget, std::function<void()> callback,
                   bool ajustSpawnPos);
    void SetUpData(const std::string& ItemID, SceneObject* FunitureTarget, std::function<void()> callback, Range RanX,
                   Range RanY);

private:
    void TakeOff(const Sprite& icon, Ref<SceneObject> target, std::function<void()> callback);
};

}  // namespace dwellmix
