#include "progression/tutorial/speech_placement.h"

#include <algorithm>
#include <array>

namespace dwellmix {

Vec2 PlaceSpeech(Vec2 size, const Rect& target, const Rect& screen) {
    const Vec2 centre = target.Centre();
    const Vec2 apart = (target.Size() + size) * 0.5F;
    const float inward = centre.x < screen.Centre().x - target.Size().x ? 1 : -1;
    std::array places{centre + Vec2{inward * apart.x, 0}, centre - Vec2{inward * apart.x, 0}, centre + Vec2{0, apart.y},
                      centre - Vec2{0, apart.y}};

    const Rect room{screen.min + size * 0.5F, screen.max - size * 0.5F};
    for (Vec2& place : places) {
        place = {std::clamp(place.x, room.min.x, room.max.x), std::clamp(place.y, room.min.y, room.max.y)};
    }
    return std::ranges::min(places, {}, [&](Vec2 place) {
        // A pixel less all round: places that only touch the target must not differ by their rounding.
        const Rect box = Rect::Around(place, size - Vec2{2});
        const Vec2 covered = box.Intersection(target).Size();
        return box.Overlaps(target) ? covered.x * covered.y : 0;
    });
}

}  // namespace dwellmix
