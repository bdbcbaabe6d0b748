// The curves along which tweens and clips move.
#pragma once

#include <optional>
#include <string_view>

namespace dwellmix {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// The share of the way covered at a share of the time; exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float time);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace dwellmix
