#include "progression/level/level_progress.h"

#include <algorithm>

#include "foundation/store/data_controller.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/text.h"
#include "progression/ports.h"

namespace dwellmix {
namespace {

constexpr char kLevelUpStep[] = "0008";
constexpr float kPulseSeconds = 1.5F;
/// Swells the number to the edge of its star.
constexpr float kPulseGrowth = 0.45F;

}  // namespace

float LevelShare(int experience, const PlayerLevelData* row) {
    return row && row->Exp > 0 ? std::clamp(float(experience) / float(row->Exp), 0.0F, 1.0F) : 1;
}

void ShowExperience(Text& text, int experience, const PlayerLevelData* row) {
    row ? text.SetText(fmt::format("{}/{}", experience, row->Exp)) : text.SetKey("txt_level_max");
}

void SetLevelPulse(SceneObject& levelText, bool ready) {
    tween::Kill(levelText);
    levelText.scale = Vec2{1};
    if (ready) tween::PunchScale(levelText, Vec2{kPulseGrowth}, kPulseSeconds).SetLoops(Tween::kForever);
}

void CoachFirstLevelUp() {
    if (!DataController::Instance().IsDoneTutorial(kLevelUpStep)) HomeCoach().CheckLevelUpTutorial();
}

}  // namespace dwellmix
