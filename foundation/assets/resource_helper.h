// What the home and event scenes look up by item id: icons, animated icons and the worth of currency items.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/toolkit/singleton.h"
#include "platform/picture.h"

namespace dwellmix {

/// The lookups are static, and need no instance. A template belongs to the floor whose layout builds it.
class ResourceHelper : public Singleton<ResourceHelper> {
public:
    /// What an item of each level is worth, from level 1.
    static constexpr std::array ExpItem{1, 3, 8, 20, 50};
    static constexpr std::array EnergyItem{1, 6, 15, 40, 100};
    static constexpr std::array GoldItem{1, 3, 8, 20, 50, 120};
    static constexpr std::array GemItem{1, 3, 8, 20};
    /// Seconds.
    static constexpr std::array TimeSipItem{3600, 7200, 14400, 28800, 57600};
    /// The entry of those lists for an item id. 0 for another chain, or a level that the list lacks.
    static int AmountOf(std::string_view itemID);

    /// "icon_" + `id`, from the event bundles too while an event is current; else the question mark.
    static Sprite GetIconSprite(std::string_view id);
    /// The same without the question mark: null when no bundle has the icon.
    static Sprite FindIconSprite(std::string_view id);
    /// The animated icon of that name, with a `Rig` at its root that plays "idle". Empty when no bundle has it.
    static Template GetPfRigmo(const std::string& id);
    /// A picture that ships with the game to stand in for one of a downloaded room; null when there is none.
    static Sprite GetHotFixSprite(std::string_view name);

    static Sprite QuestionMask();
    static Sprite IconCoin();
    static Sprite IconGem();
    static Sprite IconEnergy();
    static Sprite IconEXP();

    /// Whether the early tasks that gate parts of the interface are done.
    static bool IsDoneTask0_1_1() { return IsDone("0_1_1"); }
    static bool IsDoneTask0_1_2() { return IsDone("0_1_2"); }
    static bool IsDoneTask0_1_4() { return IsDone("0_1_4"); }
    static bool IsDoneTask0_1_8() { return IsDone("0_1_8"); }
    static bool IsDoneTask0_1_9() { return IsDone("0_1_9"); }
    static bool IsDoneTask0_1_12() { return IsDone("0_1_12"); }
    static bool IsDoneTask0_1_16() { return IsDone("0_1_16"); }
    static bool IsDoneTask1_5_1() { return IsDone("1_5_1"); }

    /// Whether a board shows the item with the blue highlight, as it does those that a tap uses up.
    static bool CanEffectItemHightLightBlue(std::string_view id);

    /// Counts the day as played, and tells analytics the player's tier and days.
    void OnStart() override;

private:
    static bool IsDone(std::string_view taskID);
    static void FASetUserProperty();
};

}  // namespace dwellmix
