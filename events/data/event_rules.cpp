/*
 * Works out an event's stage, the price of its cooldown and its levels from the records passed in,
 * and keeps no state of its own. The functions for the seconds left decide the stage, and the
 * verdict of CanLevelUp decides what GainExperience does to the record.
 */
#include "events/data/event_rules.h"

#include "foundation/toolkit/saturate.h"
#include "foundation/toolkit/strings.h"
#include "platform/random.h"

namespace dwellmix {

TimedEventState TimedEventStateOf(const GameData& save, double now) {
    // A record numbered 0 counts as no event, so it falls through to the cooldown.
    if (const auto& event = save.CurrentGameEvent; event && event->EventID != 0) {
        return EventSecondsLeft(*event, now) > 0 ? TimedEventState::Running : TimedEventState::Over;
    }
    return CooldownSecondsLeft(save, now) > 0 ? TimedEventState::Cooldown : TimedEventState::None;
}

double EventSecondsLeft(const GameDataEvent& event, double now) {
    return event.EventTimeStartStamp + kEventDuration - now;
}

double CooldownSecondsLeft(const GameData& save, double now) {
    return save.EventRecieveRewardTimeStamp + kEventCooldown - now;
}

int CooldownSkipPrice(double secondsLeft) {
    // Half a day left costs 43200 * 100 / 172800 = 25 gems, and a wait already over costs 0.
    return SaturateToInt(std::max(0.0, secondsLeft) * kCooldownSkipPrice / kEventCooldown);
}

int CanLevelUp(const GameDataEvent& event, const LevelTable& levels) {
    const auto* row = levels.Find(event.Level);
    if (!row) return -1;
    return event.EXP >= row->Exp ? 1 : 0;
}

int GainExperience(GameDataEvent& event, const LevelTable& levels, int value) {
    event.EXP = std::max(0, SaturatingAdd(event.EXP, value));
    const int verdict = CanLevelUp(event, levels);
    if (verdict > 0) {
        // The price is that of the level being left, so it comes off before the level rises: 90 +
        // 50 against 100 leaves 40.
        event.EXP -= levels.Find(event.Level)->Exp;
        ++event.Level;
    } else if (const auto* last = levels.Find(event.Level - 1); last && verdict < 0) {
        // Past the last row the experience is pinned to that row's Exp, so it cannot pile up.
        event.EXP = last->Exp;
    }
    return verdict;
}

KeyValues DrawConditions(const GameTask& task, Dice& dice) {
    KeyValues picks;
    for (const auto& condition : task.CompleteCondition) {
        const auto choices = Split(condition.Key, ',');
        // A key without a choice adds nothing, so the picks do not line up with the conditions by
        // index.
        if (choices.size() > 1) picks.push_back({std::string(dice.Pick(choices)), condition.Value});
    }
    return picks;
}

}  // namespace dwellmix
