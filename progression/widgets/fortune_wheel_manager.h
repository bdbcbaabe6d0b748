// Spins a wheel to a sector drawn by its chances.
#pragma once

#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/signal.h"

namespace dwellmix {

class FortuneWheelManager : public Component {
public:
    /// Cumulative, in percent, one for each sector.
    std::vector<int> RewardChance;
    Ref<SceneObject> Circle;
    int Result = 0;
    /// With the result, once the wheel has stopped.
    Signal<int> Complete;

    int NumberOfReward() const { return int(RewardChance.size()); }
    void TurnWheel();

    void OnUpdate(float deltaTime) override;

private:
    bool _isStarted = false;
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
};

}  // namespace dwellmix
