// Shows a tip on a loading screen: one that suits how far the player has come, and never the same twice in a row.
#pragma once

#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/scene/component.h"

namespace dwellmix {

class Dice;
class Image;
class JsonFields;
class Text;

/// The packaged table "tips_tricks": text keys, from those for beginners to those for the most advanced.
struct TipList {
    std::vector<std::string> Type1, Type2, Type3, Type4;

    /// Empty when the chosen list has no key but `lastKey`.
    std::string Pick(const std::vector<std::string>& doneTasks, const std::string& lastKey, Dice& dice) const;
    void Fields(JsonFields& field);
};

class TipController : public Component {
public:
    Ref<Text> tipText;
    Ref<Image> tipImage;
    /// A key such as "tip_1_2" shows picture 2 of list 1; any other leaves the picture as it is.
    std::vector<std::vector<Sprite>> listSprite;

    void InitTip();

    void OnCreate() override { InitTip(); }
};

}  // namespace dwellmix
