#include "decoration/room/outline.h"

#include <algorithm>

namespace dwellmix {
namespace {

constexpr int kSolidAlpha = 230;
/// Distances count in fifths of a pixel, which makes a diagonal step nearly whole.
constexpr int kStep = 5, kDiagonalStep = 7;
constexpr int kFar = kOutlineWidth * kStep;

/// For each pixel of the enlarged picture, the distance to the nearest solid one, up to `kFar`.
std::vector<std::uint8_t> Distances(const Bitmap& picture, int width, int height) {
    std::vector<std::uint8_t> distances(std::size_t(width) * height, kFar);
    const int across = width - 2 * kOutlineWidth, down = height - 2 * kOutlineWidth;
    for (int y = 0; y < down; ++y) {
        const std::uint8_t* from = &picture.rgba[std::size_t(y * picture.height / down) * picture.width * 4];
        std::uint8_t* to = &distances[std::size_t(y + kOutlineWidth) * width + kOutlineWidth];
        for (int x = 0; x < across; ++x) {
            if (from[x * picture.width / across * 4 + 3] >= kSolidAlpha) to[x] = 0;
        }
    }
    // One sweep carries the distances down and to the right, and the same sweep over the reversed image back.
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (int y = 1; y < height; ++y) {
            std::uint8_t* row = &distances[std::size_t(y) * width];
            const std::uint8_t* above = row - width;
            for (int x = 1; x < width - 1; ++x) {
                const int straight = std::min(row[x - 1], above[x]) + kStep;
                const int diagonal = std::min(above[x - 1], above[x + 1]) + kDiagonalStep;
                row[x] = std::uint8_t(std::min<int>(row[x], std::min(straight, diagonal)));
            }
        }
        std::ranges::reverse(distances);
    }
    return distances;
}

Bitmap Trace(const Bitmap& picture, int width, int height) {
    if (picture.Empty()) return {};
    const auto distances = Distances(picture, width, height);
    Bitmap outline{width, height, PixelBytes(distances.size() * 4, 255)};
    for (std::size_t i = 0; i < distances.size(); ++i) {
        outline.rgba[i * 4 + 3] = std::uint8_t(std::min(255, (kFar - distances[i]) * 255 / kDiagonalStep));
    }
    return outline;
}

}  // namespace

Sprite OutlineAround(const Sprite& picture) {
    if (!picture) return nullptr;
    const Vec2 size = picture->Size() + 2.0F * kOutlineWidth;
    return std::make_shared<Picture>(picture->Name() + "_OUTLINE", size, Insets{},
                                     [picture, size] { return Trace(picture->Decode(), int(size.x), int(size.y)); });
}

}  // namespace dwellmix
