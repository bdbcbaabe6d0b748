/*
 * Draws a sector, then turns the wheel to it over four seconds with a smooth start and stop, and
 * reports the result at the end.
 */
#include "progression/widgets/fortune_wheel_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"

namespace dwellmix {
namespace {

constexpr float kFullTurn = 360;
constexpr float kExtraTurns = 5;
constexpr float kSpinSeconds = 4;

}  // namespace

void FortuneWheelManager::TurnWheel() {
    if (RewardChance.empty()) return;
    const int draw = platform::Random().Range(1, 101);
    const auto sector = std::ranges::find_if(RewardChance, [draw](int chance) { return chance >= draw; });
    if (sector != RewardChance.end()) Result = int(sector - RewardChance.begin());
    // With chances of 50, 80 and 100, a draw of 60 picks index 1, and the wheel ends at 120 * 2 +
    // 1800 = 2040 degrees.
    _finalAngle = kFullTurn / float(NumberOfReward()) * float(Result + 1) + kExtraTurns * kFullTurn;
    _currentLerpRotationTime = 0;
    _isStarted = true;
}

void FortuneWheelManager::OnUpdate(float deltaTime) {
    if (!_isStarted) return;
    _currentLerpRotationTime += deltaTime;
    const float t = std::min(_currentLerpRotationTime / kSpinSeconds, 1.0F);
    Circle->rotation = Lerp(_startAngle, _finalAngle, t * t * t * (t * (6 * t - 15) + 10));
    if (t < 1) return;
    _isStarted = false;
    // The next spin starts from the same position without the full turns: 2040 becomes 240.
    _startAngle = std::fmod(_finalAngle, kFullTurn);
    Complete.Emit(Result);
}

}  // namespace dwellmix
