// The rules of an event's time, levels and random tasks. Times are seconds of the game clock.
#pragma once

#include "foundation/records/game_data.h"
#include "foundation/store/table.h"

namespace dwellmix {

class Dice;

inline constexpr int kEventDuration = 3 * 24 * 3600;
/// The wait after a timed event's reward, and the gems that skip the whole of it.
inline constexpr int kEventCooldown = 2 * 24 * 3600;
inline constexpr int kCooldownSkipPrice = 100;

enum class TimedEventState { None, Cooldown, Running, Over };

TimedEventState TimedEventStateOf(const GameData& save, double now);
/// Both are 0 or less once the time is up.
double EventSecondsLeft(const GameDataEvent& event, double now);
double CooldownSecondsLeft(const GameData& save, double now);
int CooldownSkipPrice(double secondsLeft);

/// 1 when the experience passes the level, 0 when it falls short, and -1 beyond the table's last level.
int CanLevelUp(const GameDataEvent& event, const LevelTable& levels);
/// Gains one level at most and keeps the surplus. Answers what `CanLevelUp` did once the experience was added.
int GainExperience(GameDataEvent& event, const LevelTable& levels, int value);

/// One item for each condition whose key lists several, joined by commas. Empty for a task without such a choice.
KeyValues DrawConditions(const GameTask& task, Dice& dice);

}  // namespace dwellmix
