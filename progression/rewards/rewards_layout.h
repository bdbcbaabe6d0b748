// The reward panel, and the icons that fly.
#pragma once

#include "progression/rewards/reward_panel_controller.h"

namespace dwellmix {

RewardPanelController& BuildRewardPanel(SceneObject& parent, UIMainController& hud);
/// Carries an `ItemDoneTaskController`.
Template FlyingRewardTemplate();
/// A `DisplayItem` on gold, with its text beneath.
Template RewardCellTemplate(Vec2 size);

}  // namespace dwellmix
