// How far the player is toward the next level, as the HUD and the level panel both show it.
#pragma once

namespace dwellmix {

class SceneObject;
class Text;
struct PlayerLevelData;

/// From 0 to 1. With no level to pass, the bar stays full.
float LevelShare(int experience, const PlayerLevelData* row);
void ShowExperience(Text& text, int experience, const PlayerLevelData* row);
void SetLevelPulse(SceneObject& levelText, bool ready);
/// For a level-up that is ready: has the tutorial explain it, unless it already has.
void CoachFirstLevelUp();

}  // namespace dwellmix
