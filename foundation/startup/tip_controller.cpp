/*
 * Chooses a tip key by the player's finished tasks, shows its text and, if the key names one, its
 * picture. The shown key is stored in the preferences, and the next pick reads it back to avoid a
 * repeat.
 */
#include "foundation/startup/tip_controller.h"

#include "foundation/store/data_controller.h"
#include "foundation/store/table_source.h"
#include "foundation/toolkit/strings.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

constexpr char kLastTipKey[] = "last_tip_key";
/// How often the tip comes from the list of the player's own stage, not from its neighbour.
constexpr float kOwnListChance = 0.7F;

}  // namespace

std::string TipList::Pick(const std::vector<std::string>& doneTasks, const std::string& lastKey, Dice& dice) const {
    const bool own = dice.Between(0, 1) <= kOwnListChance;
    // The most advanced task is tested first, as the first match wins. With "0_1_33" done but not
    // "0_1_50", a roll of 0.5 picks Type3 and one of 0.9 picks Type4.
    const auto& keys = Contains(doneTasks, "0_1_50")   ? (own ? Type4 : Type3)
                       : Contains(doneTasks, "0_1_33") ? (own ? Type3 : Type4)
                       : Contains(doneTasks, "0_1_15") ? (own ? Type2 : Type3)
                                                       : (own ? Type1 : Type2);
    // The last key is never drawn: it is kept for when the others would repeat.
    if (auto drawn = AtOrEmpty(keys, dice.Range(0, int(keys.size()) - 1)); drawn != lastKey) return drawn;
    // Reached when the draw repeats the last tip. It takes the first different key in list order:
    // for a, b, c with b shown last, that is a.
    const auto other = std::ranges::find_if(keys, [&](const std::string& key) { return key != lastKey; });
    return other == keys.end() ? "" : *other;
}

void TipList::Fields(JsonFields& field) {
    field("Type1", Type1);
    field("Type2", Type2);
    field("Type3", Type3);
    field("Type4", Type4);
}

// Needs tipText to be set, while tipImage may be missing.
void TipController::InitTip() {
    const auto tips = TableSource::Packaged("tips_tricks").Read<TipList>();
    const auto key = tips.Pick(DataController::Instance().GetGameData().DoneTasks,
                               platform::Prefs().GetString(kLastTipKey), platform::Random());
    // Leaves the stored key and the picture as they were.
    if (key.empty()) return tipText->SetText("");
    platform::Prefs().SetString(kLastTipKey, key);
    tipText->SetKey(key);

    const auto parts = Split(key, '_');
    if (parts.size() != 3 || !tipImage) return;
    // A part that is not a number becomes -1, which finds nothing, so the picture stays.
    const auto pictures = AtOrEmpty(listSprite, ParseInt(parts[1]).value_or(-1));
    if (auto picture = AtOrEmpty(pictures, ParseInt(parts[2]).value_or(-1))) tipImage->sprite = std::move(picture);
}

}  // namespace dwellmix
