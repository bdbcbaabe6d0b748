// Where the guide stands while she talks about something on the screen, and how.
#pragma once

#include <cstddef>
#include <span>

#include "platform/geometry.h"

namespace dwellmix {

/// One way for the guide to stand by her speech bubble. The boxes are about the centre of `size`.
struct SpeechShape {
    Vec2 size;
    Rect guide, bubble;
    /// The guide looks the other way.
    bool isMirrored = false;
    /// The bubble is beside the guide rather than below her.
    bool isSideBySide = false;
    /// The guide shown smaller, beside a smaller bubble, for a panel that leaves no room for the usual shapes.
    bool isSmall = false;
};

/// Per pixel, the weight of what must stay clear, against one for any other button.
inline constexpr float kMustStayClear = 1000;

/// The usual shape first: the guide above her bubble, on its left.
std::span<const SpeechShape> SpeechShapes();

/// Something on the screen that the guide would rather not cover, and how much she minds, per pixel.
struct Keepout {
    Rect box;
    float weight = 1;
    /// The whole of the guide's box counts, and not only the guide and her bubble.
    bool isWhole = false;
};

struct SpeechPlace {
    Vec2 centre{0};
    std::size_t shape = 0;
    /// Which of the places around the subject, for keeping to it while it is as good as any.
    std::size_t side = 0;
    float cost = 0;
};

/// Of the places beside `subject` (in each shape, on each side and at each corner, kept on the screen), the one that
/// covers least of the keepouts; among equals the usual shape on the side towards the middle of the screen. Where each
/// of them covers more than it would, a place pushed on from the subject to the screen's edge. Only where every place
/// of the usual shapes covers something that must stay clear does she stand smaller. `kept`, a place chosen before,
/// stays while it costs no more than the best but for `slack`.
SpeechPlace PlaceSpeech(const Rect& subject, std::span<const Keepout> keepouts, const Rect& screen,
                        const SpeechPlace* kept = nullptr, float slack = 0);

}  // namespace dwellmix
