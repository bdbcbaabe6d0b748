/*
 * Turns a reward id into a destination and an amount, going by the chain number parsed from the
 * id. A pass reward settles coins and gems by its own amount, and borrows the rule for single
 * units for other currencies and season experience.
 */
#include "events/hud/event_rewards.h"

#include "foundation/assets/resource_helper.h"
#include "foundation/records/ids.h"
#include "foundation/toolkit/lists.h"
#include "progression/hud/ui_main_controller.h"

namespace dwellmix {
namespace {

using To = EventReward::To;

/// Event experience that is paid at once and never lies on a board.
constexpr int kSeasonExperience = 1123;
constexpr int kTimedExperience = 1223;

EventReward IfWorthAnything(To to, int amount) {
    // An amount of 0 or less becomes Nowhere, so no empty payment is sent to a counter or a level.
    return amount > 0 ? EventReward{to, amount} : EventReward{};
}

}  // namespace

EventReward ValueOfReward(std::string_view rewardID) {
    const ItemId id = ItemId::Parse(rewardID);
    if (UIMainController::IsCurrency(id.chain)) return IfWorthAnything(To::Counter, ResourceHelper::AmountOf(rewardID));
    if (id.chain == kSeasonExperience || id.chain == kTimedExperience) {
        // Levels count from 1 and the list from 0, so level 1 reads entry 0.
        return IfWorthAnything(To::EventLevel, AtOrEmpty(ResourceHelper::ExpItem, id.level - 1));
    }
    return {To::EventQueue, 1};
}

EventReward ValueOfPassReward(const KeyValue& reward) {
    const int chain = ItemId::Parse(reward.Key).chain;
    // These two come before the currency test below, which would take the amount from the id and
    // ignore the reward's own value.
    if (chain == Chain::Coins || chain == Chain::Gems) return {To::Counter, reward.GetValueToInt()};
    if (UIMainController::IsCurrency(chain) || chain == kSeasonExperience) return ValueOfReward(reward.Key);
    return {To::HomeQueue, 1};
}

}  // namespace dwellmix
