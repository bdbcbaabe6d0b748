/*
 * Turns the player's experience and the row of the level to pass into a bar share and a label, and
 * runs the cues for a ready level-up. A null row stands for the top level.
 */
#include "progression/level/level_progress.h"

#include <algorithm>

#include "foundation/store/data_controller.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/text.h"
#include "progression/ports.h"

namespace dwellmix {
namespace {

constexpr char kLevelUpStep[] = "0008";
constexpr char kClaimStep[] = "0009";
constexpr float kPulseSeconds = 1.5F;
constexpr float kPulseGrowth = 1.1F;
/// Two beats a pulse, the second weaker, and never smaller than at rest.
constexpr int kPulseVibrato = 3;
constexpr float kPulseElasticity = 0;

}  // namespace

// With 120 needed, 30 gives 0.25 and 150 is capped at 1. A row that needs nothing counts as full,
// which also avoids dividing by zero.
float LevelShare(int experience, const PlayerLevelData* row) {
    return row && row->Exp > 0 ? std::clamp(float(experience) / float(row->Exp), 0.0F, 1.0F) : 1;
}

void ShowExperience(Text& text, int experience, const PlayerLevelData* row) {
    row ? text.SetText(fmt::format("{}/{}", experience, row->Exp)) : text.SetKey("txt_level_max");
}

// The old tween is ended first, so repeated calls never stack endless pulses.
void SetLevelPulse(SceneObject& levelText, bool ready) {
    tween::Kill(levelText);
    levelText.scale = Vec2{1};
    if (!ready) return;
    tween::PunchScale(levelText, Vec2{kPulseGrowth}, kPulseSeconds, kPulseVibrato, kPulseElasticity)
        .SetLoops(Tween::kForever);
}

void CoachFirstLevelUp() {
    const DataController& data = DataController::Instance();
    if (!data.IsDoneTutorial(kLevelUpStep) || !data.IsDoneTutorial(kClaimStep)) HomeCoach().CheckLevelUpTutorial();
}

}  // namespace dwellmix
