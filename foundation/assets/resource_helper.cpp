/*
 * Turns item ids into pictures, rigs and amounts, and at start counts a day of play and reports to
 * analytics. The icon lookups walk the list from IconBundles and take the first match, so a bundle
 * that is not loaded is passed over rather than fetched. GetIconSprite is FindIconSprite with a
 * fallback picture. The day count is carried from one start to the next in the preferences,
 * written by DayText and read back by StoredDay.
 */
#include "foundation/assets/resource_helper.h"

#include <fmt/format.h>

#include "foundation/assets/haulcraft.h"
#include "foundation/ports.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/player_classify_controller.h"
#include "foundation/toolkit/strings.h"
#include "foundation/toolkit/tool_helper.h"
#include "foundation/widgets/kit/art.h"
#include "platform/preferences.h"
#include "platform/scene/rig.h"

namespace dwellmix {
namespace {

// Players' devices hold values under these keys, so renaming one starts its count afresh. The last
// also names the analytics property.
constexpr char kFirstDateKey[] = "first_date";
constexpr char kLastDateKey[] = "last_date";
constexpr char kDaysPlayedKey[] = "days_played";

/// The loaded bundles that may hold an item's icon, in the order in which they are searched.
std::vector<std::shared_ptr<IBundle>> IconBundles(bool seasonAlways) {
    const auto& bundles = Haulcraft::Instance();
    const int eventID = CurrentEvent().CurrentEventID();
    std::vector found{bundles.GetBundle(BundleName::Icons)};
    if (eventID != 0 || seasonAlways) found.push_back(bundles.GetBundle(BundleName::SeasonEvent));
    if (eventID != 0) found.push_back(bundles.GetBundle(BundleName::Event(eventID)));
    // Bundles that are not loaded are null. Dropping them lets the callers use each entry
    // unchecked.
    std::erase(found, nullptr);
    return found;
}

std::string DayText(DateTime day) {
    return fmt::format("{:04}/{:02}/{:02} 00:00:00", day.Year(), day.Month(), day.Day());
}

// Reads only the part before the first blank: "2024/03/05 00:00:00" gives 2024, 3 and 5. If one of
// the three is no number, the fallback is returned.
DateTime StoredDay(const char* key, DateTime fallback) {
    const auto text = platform::Prefs().GetString(key);
    const auto parts = Split(Split(text, ' ').front(), '/');
    const auto number = [&](int index) { return ParseInt(AtOrEmpty(parts, index)); };
    return number(0) && number(1) && number(2) ? DateTime(*number(0), *number(1), *number(2)) : fallback;
}

}  // namespace

// Levels count from 1 and the lists from 0: coins of level 3 read GoldItem[2], which is 8, and
// level 7 is past its six entries and gives 0.
int ResourceHelper::AmountOf(std::string_view itemID) {
    const auto id = ItemId::Parse(itemID);
    switch (id.chain) {
        case Chain::Coins: return AtOrEmpty(GoldItem, id.level - 1);
        case Chain::Energy: return AtOrEmpty(EnergyItem, id.level - 1);
        case Chain::TimeSkip: return AtOrEmpty(TimeSipItem, id.level - 1);
        case Chain::Gems: return AtOrEmpty(GemItem, id.level - 1);
        case Chain::Experience: return AtOrEmpty(ExpItem, id.level - 1);
        default: return 0;
    }
}

Sprite ResourceHelper::GetIconSprite(std::string_view id) {
    Sprite sprite = FindIconSprite(id);
    return sprite ? sprite : QuestionMask();
}

Sprite ResourceHelper::FindIconSprite(std::string_view id) {
    const auto name = fmt::format("icon_{}", id);
    for (const auto& bundle : IconBundles(false)) {
        if (auto sprite = bundle->FindSprite(name)) return sprite;
    }
    return nullptr;
}

// Season rigs are searched for even when no event is current, unlike the icons. The template keeps
// the rig's data and builds a new rig each time it is used.
Template ResourceHelper::GetPfRigmo(const std::string& id) {
    for (const auto& bundle : IconBundles(true)) {
        const auto data = LoadRig(*bundle, id);
        if (!data) continue;
        return {id, [data](SceneObject& parent) -> SceneObject& {
                    Rig& rig = Rig::Build(parent, data->name, data);
                    // A rig may lack this clip, and is then left unplayed.
                    if (data->clips.contains("idle")) rig.Play(0, "idle", true);
                    return rig.Object();
                }};
    }
    return {};
}

Sprite ResourceHelper::GetHotFixSprite(std::string_view name) {
    const auto extras = Haulcraft::Instance().GetBundle(BundleName::Extras);
    return extras ? extras->FindSprite(name) : nullptr;
}

Sprite ResourceHelper::QuestionMask() {
    return kit::Art("icon_unknown");
}

Sprite ResourceHelper::IconCoin() {
    return kit::Art("icon_coin");
}

Sprite ResourceHelper::IconGem() {
    return kit::Art("icon_gem");
}

Sprite ResourceHelper::IconEnergy() {
    return kit::Art("icon_energy");
}

Sprite ResourceHelper::IconEXP() {
    return kit::Art("icon_exp");
}

bool ResourceHelper::CanEffectItemHightLightBlue(std::string_view id) {
    return ItemId::Parse(id).type == ItemType::Consumable;
}

bool ResourceHelper::IsDone(std::string_view taskID) {
    return DataController::Instance().IsDoneTask(taskID);
}

void ResourceHelper::OnStart() {
    Singleton::OnStart();
    FASetUserProperty();
}

void ResourceHelper::FASetUserProperty() {
    const auto report = [](const char* name, int value) {
        FirebaseServiceController::FASetUserProperty(name, std::to_string(value));
    };
    auto& prefs = platform::Prefs();
    const DateTime today = platform::Clock().Now().Date();
    // Written once; the days since the first start are measured from it.
    if (!prefs.HasKey(kFirstDateKey)) prefs.SetString(kFirstDateKey, DayText(today));
    const DateTime firstDay = StoredDay(kFirstDateKey, today);

    report("paying_type", PlayerClassifyController::Instance().GetPlayerClassifyLevel());
    // A device clock set back before the first day would give a negative number, so nothing is
    // reported. From 1 March to 4 March it is 3.
    if (today >= firstDay) report("retent_type", int((today - firstDay) / kSecondsPerDay));
    if (ToolHelper::IsPassNextDay(StoredDay(kLastDateKey, firstDay))) {
        // The count and the date change together, so later starts compare with the day last
        // counted.
        prefs.SetInt(kDaysPlayedKey, prefs.GetInt(kDaysPlayedKey) + 1);
        prefs.SetString(kLastDateKey, DayText(today));
    }
    report(kDaysPlayedKey, prefs.GetInt(kDaysPlayedKey));
}

}  // namespace dwellmix
