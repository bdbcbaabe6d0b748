/*
 * Starts a routine that steps an icon along a quadratic Bézier curve frame by frame, pauses on
 * arrival, runs the callback and gives the object back to the pool.
 */
#include "foundation/widgets/drop_item_fly.h"

#include "foundation/toolkit/smart_pool.h"
#include "platform/random.h"

namespace dwellmix {
namespace {

constexpr float kMostSwerve = 6 * kWorldUnit;
constexpr float kArrivalDistance = kWorldUnit;
constexpr float kFlightsPerSecond = 2;
constexpr double kLandingSeconds = 0.05;

}  // namespace

void DropItemFly::DOMove(Vec2 target, float speed, std::function<void()> callback) {
    StartRoutine(Fly(target, speed, std::move(callback)));
}

Routine DropItemFly::Fly(Vec2 target, float speed, std::function<void()> callback) {
    const Vec2 start = Object().Position();
    // From (0, 0) to (6, 9) the control point has y = 3, and x between 3 - `kMostSwerve` and 3, so
    // it never lies right of the midpoint.
    const Vec2 middle{platform::Random().Between(-kMostSwerve, 0) + (start.x + target.x) / 2, (start.y + target.y) / 3};
    for (float t = 0; Distance(Object().Position(), target) > kArrivalDistance;) {
        Object().SetPosition(Lerp(Lerp(start, middle, t), Lerp(middle, target, t), t));
        // Capping at 1 puts a late frame exactly on the target, which ends the loop.
        t = std::min(t + Stage::Current().Time().delta * speed * kFlightsPerSecond, 1.0F);
        co_await WaitFrames();
    }
    co_await WaitSeconds(kLandingSeconds);
    if (callback) callback();
    SmartPool::Despawn(&Object());
}

}  // namespace dwellmix
