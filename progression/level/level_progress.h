// How far the player is toward the next level, and the pulse that says it can be claimed.
#pragma once

namespace dwellmix {

class SceneObject;
struct PlayerLevelData;

/// The row whose threshold the player is working toward; null at the table's last level and beyond it.
const PlayerLevelData* LevelToPass();
/// From 0 to 1. With no level to pass, the bar stays full.
float LevelShare(int experience, const PlayerLevelData* row);
void SetLevelPulse(SceneObject& levelText, bool ready);

}  // namespace dwellmix
