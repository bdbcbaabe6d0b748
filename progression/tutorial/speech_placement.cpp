#include "progression/tutorial/speech_placement.h"

#include <algorithm>
#include <array>
#include <optional>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace dwellmix {
namespace {

constexpr Vec2 kGuide{260, 320};
constexpr Vec2 kBubble{600, 240};
/// The guide's feet stand this far into the bubble when she is above it, and her side when she is beside it.
constexpr float kGuideOverlap = 42;
constexpr float kGuideInset = 50;

SpeechShape Tall(bool isMirrored) {
    const Vec2 size{kBubble.x, kBubble.y + kGuide.y - kGuideOverlap + 22};
    const float guideX = (-kBubble.x / 2 + kGuideInset + kGuide.x / 2) * (isMirrored ? -1 : 1);
    const float bubbleY = -size.y / 2 + kBubble.y / 2;
    const float guideY = size.y / 2 - kGuide.y / 2;
    return {size, Rect::Around({guideX, guideY}, kGuide), Rect::Around({0, bubbleY}, kBubble), isMirrored, false};
}

/// Raised, the bubble is level with the top of her head, which leaves room below it beside her.
SpeechShape Wide(bool isMirrored, bool isRaised) {
    const Vec2 size{kBubble.x + kGuide.x - kGuideOverlap, kGuide.y};
    const float side = isMirrored ? -1 : 1;
    const float guideX = (-size.x / 2 + kGuide.x / 2) * side;
    const float bubbleX = (size.x / 2 - kBubble.x / 2) * side;
    const float bubbleY = isRaised ? kGuide.y / 2 - kBubble.y / 2 : -kGuide.y / 2 + kBubble.y / 2 + 20;
    return {size, Rect::Around({guideX, 0}, kGuide), Rect::Around({bubbleX, bubbleY}, kBubble), isMirrored, true};
}

/// Side by side, the guide at a little over half her size and the bubble as tall as she is: a band above or below a
/// panel that fills the screen holds it, and the words in it are still of a size to read.
SpeechShape Small(bool isMirrored) {
    constexpr Vec2 kSmallGuide{156, 192};
    constexpr Vec2 kSmallBubble{350, 192};
    constexpr float kSmallOverlap = 26;
    const Vec2 size{kSmallBubble.x + kSmallGuide.x - kSmallOverlap, kSmallGuide.y};
    const float side = isMirrored ? -1 : 1;
    const float guideX = (-size.x / 2 + kSmallGuide.x / 2) * side;
    const float bubbleX = (size.x / 2 - kSmallBubble.x / 2) * side;
    return {size, Rect::Around({guideX, 0}, kSmallGuide), Rect::Around({bubbleX, 0}, kSmallBubble), isMirrored, true,
            true};
}

const std::array<SpeechShape, 8> kShapes{Tall(false),       Tall(true),       Wide(false, false), Wide(true, false),
                                         Wide(false, true), Wide(true, true), Small(false),       Small(true)};

Rect Moved(const Rect& box, Vec2 by) {
    return {box.min + by, box.max + by};
}

struct Covering {
    float cost = 0;
    /// Of what must stay clear.
    float clash = 0;
};

Covering Cost(const SpeechShape& shape, Vec2 centre, std::span<const Keepout> keepouts) {
    // A hair less all round: places that only touch a keepout must not differ by the rounding of their sums, while a
    // place that covers one by a pixel does cover it.
    constexpr float kHair = 0.01F;
    const auto shrunk = [](const Rect& box) { return Rect{box.min + Vec2{kHair}, box.max - Vec2{kHair}}; };
    const Rect whole = shrunk(Rect::Around(centre, shape.size));
    const Rect guide = shrunk(Moved(shape.guide, centre));
    const Rect bubble = shrunk(Moved(shape.bubble, centre));
    Covering covering;
    for (const Keepout& keepout : keepouts) {
        if (!whole.Overlaps(keepout.box)) continue;
        const float covered = keepout.isWhole ? whole.OverlapArea(keepout.box)
                                              : guide.OverlapArea(keepout.box) + bubble.OverlapArea(keepout.box);
        covering.cost += keepout.weight * covered;
        if (keepout.weight >= kMustStayClear) covering.clash += covered;
    }
    return covering;
}

/// Beside, then above and below, then at the corners; the first towards the middle of the screen. Pushed, each goes on
/// away from the subject to the screen's edge.
std::array<Vec2, 8> Around(const Rect& subject, Vec2 size, const Rect& screen, bool isPushed) {
    const Vec2 centre = subject.Centre();
    const Vec2 apart = (subject.Size() + size) * 0.5F;
    const float in = centre.x < screen.Centre().x - subject.Size().x ? 1 : -1;
    const float up = centre.y < screen.Centre().y ? 1 : -1;
    const std::array<Vec2, 8> ways{Vec2{in, 0},  Vec2{-in, 0},  Vec2{0, 1},    Vec2{0, -1},
                                   Vec2{in, up}, Vec2{in, -up}, Vec2{-in, up}, Vec2{-in, -up}};
    const Rect room{screen.min + size * 0.5F, screen.max - size * 0.5F};
    const auto farthest = [](float way, float near, float low, float high) {
        return way > 0 ? high : way < 0 ? low : near;
    };
    std::array<Vec2, 8> places;
    std::ranges::transform(ways, places.begin(), [&](Vec2 way) {
        const Vec2 near = centre + way * apart;
        return isPushed ? Vec2{farthest(way.x, near.x, room.min.x, room.max.x),
                               farthest(way.y, near.y, room.min.y, room.max.y)}
                        : near;
    });
    return places;
}

}  // namespace

std::span<const SpeechShape> SpeechShapes() {
    return kShapes;
}

SpeechPlace PlaceSpeech(const Rect& subject, std::span<const Keepout> keepouts, const Rect& screen,
                        const SpeechPlace* kept, float slack) {
    std::optional<SpeechPlace> best;
    float clash = 0;
    const auto search = [&](bool isSmall) {
        // The places beside the subject first, so that she goes further only where that covers less.
        for (const bool isPushed : {false, true}) {
            for (std::size_t shape = 0; shape < kShapes.size(); ++shape) {
                const SpeechShape& form = kShapes[shape];
                if (form.isSmall != isSmall) continue;
                const Rect room{screen.min + form.size * 0.5F, screen.max - form.size * 0.5F};
                const auto onScreen = [&room](Vec2 centre) {
                    return Vec2{std::clamp(centre.x, room.min.x, std::max(room.min.x, room.max.x)),
                                std::clamp(centre.y, room.min.y, std::max(room.min.y, room.max.y))};
                };
                const auto near = Around(subject, form.size, screen, false);
                const auto places = isPushed ? Around(subject, form.size, screen, true) : near;
                for (std::size_t way = 0; way < places.size(); ++way) {
                    const Vec2 centre = onScreen(places[way]);
                    if (isPushed && centre == onScreen(near[way])) continue;
                    const std::size_t side = way + (isPushed ? places.size() : 0);
                    const auto consider = [&](Vec2 at) {
                        const Covering covering = Cost(form, onScreen(at), keepouts);
                        if (best && covering.cost >= best->cost) return;
                        best = SpeechPlace{onScreen(at), shape, side, covering.cost};
                        clash = covering.clash;
                    };
                    consider(centre);
                    // A button in the way, smaller than the guide or her bubble, is stepped past: the place slides just
                    // clear of it, each way.
                    for (const Keepout& keepout : keepouts) {
                        for (const Rect& part : {Moved(form.guide, centre), Moved(form.bubble, centre)}) {
                            if (keepout.isWhole || !part.Overlaps(keepout.box)) continue;
                            if (!glm::all(glm::lessThanEqual(keepout.box.Size(), part.Size()))) continue;
                            consider(centre + Vec2{keepout.box.max.x - part.min.x, 0});
                            consider(centre - Vec2{part.max.x - keepout.box.min.x, 0});
                            consider(centre + Vec2{0, keepout.box.max.y - part.min.y});
                            consider(centre - Vec2{0, part.max.y - keepout.box.min.y});
                        }
                    }
                }
            }
        }
    };
    search(false);
    if (clash > 0) search(true);
    // Where she stood, exactly: a button that she stepped past may move a little, and a place beside it with it.
    if (!kept || kept->shape >= kShapes.size()) return *best;
    const SpeechShape& form = kShapes[kept->shape];
    const Rect room{screen.min + form.size * 0.5F, screen.max - form.size * 0.5F};
    const Vec2 at = glm::clamp(kept->centre, room.min, glm::max(room.min, room.max));
    const SpeechPlace again{at, kept->shape, kept->side, Cost(form, at, keepouts).cost};
    return again.cost <= best->cost + slack ? again : *best;
}

}  // namespace dwellmix
