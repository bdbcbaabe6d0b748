#include "platform/desktop/frame_damage.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <numeric>
#include <utility>

namespace dwellmix {
namespace {

/// How far ahead the comparison looks for a stroke that has only moved along the list.
constexpr std::size_t kLookAhead = 64;
/// Boxes closer than this are painted as one, which costs less than painting what lies across both twice.
constexpr int kNearby = 16;
/// More boxes than this are joined, those that grow least by it first; more than the second number, all into one, as
/// finding the best pairs among many would cost more than it saves. A board at rest has a few more than a dozen items
/// that move, each of which costs a box little more than its pixels, as what lies beneath them is copied.
constexpr std::size_t kMostBoxes = 24, kMostPaired = 48;
/// A frame that changes more than this share of the window is painted whole.
constexpr long long kWholeShare = 2;

bool IsEmpty(const PixelBox& box) {
    return box.width <= 0 || box.height <= 0;
}

PixelBox Around(const PixelBox& a, const PixelBox& b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

bool Near(const PixelBox& a, const PixelBox& b) {
    return a.x <= b.x + b.width + kNearby && b.x <= a.x + a.width + kNearby && a.y <= b.y + b.height + kNearby &&
           b.y <= a.y + a.height + kNearby;
}

}  // namespace

long long Area(const PixelBox& box) {
    return (long long)box.width * box.height;
}

void DamageBoxes::Add(PixelBox box) {
    if (IsEmpty(box)) return;
    for (auto other = boxes_.begin(); other != boxes_.end();) {
        if (Near(*other, box)) {
            box = Around(*other, box);
            boxes_.erase(other);
            other = boxes_.begin();
        } else {
            ++other;
        }
    }
    boxes_.push_back(box);
}

std::vector<PixelBox> DamageBoxes::Take(const PixelBox& window) {
    for (PixelBox& box : boxes_) box = Within(box, window);
    std::erase_if(boxes_, IsEmpty);
    if (boxes_.size() > kMostPaired) boxes_ = {std::accumulate(boxes_.begin(), boxes_.end(), boxes_.front(), Around)};
    // Small changes strewn over the window, as on a busy board, join their nearest neighbours rather than all of
    // them, which would paint what lies between them all.
    while (boxes_.size() > kMostBoxes) {
        std::size_t first = 0, second = 1;
        long long leastGrowth = LLONG_MAX;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                const long long growth = Area(Around(boxes_[i], boxes_[j])) - Area(boxes_[i]) - Area(boxes_[j]);
                if (growth < leastGrowth) leastGrowth = growth, first = i, second = j;
            }
        }
        const PixelBox joined = Around(boxes_[first], boxes_[second]);
        boxes_.erase(boxes_.begin() + std::ptrdiff_t(second));
        boxes_.erase(boxes_.begin() + std::ptrdiff_t(first));
        Add(joined);
    }
    const long long area = std::accumulate(boxes_.begin(), boxes_.end(), 0LL,
                                           [](long long sum, const PixelBox& box) { return sum + Area(box); });
    if (area * kWholeShare > Area(window)) return {window};
    return std::move(boxes_);
}

PixelBox Within(const PixelBox& box, const PixelBox& limit) {
    const int x = std::max(box.x, limit.x), y = std::max(box.y, limit.y);
    return {x, y, std::max(0, std::min(box.x + box.width, limit.x + limit.width) - x),
            std::max(0, std::min(box.y + box.height, limit.y + limit.height) - y)};
}

bool Overlap(const PixelBox& a, const PixelBox& b) {
    return !IsEmpty(Within(a, b));
}

PixelBox ReachOf(const Patch& patch) {
    const Rect shape = patch.toScreen.Apply(patch.part);
    const int x = int(std::floor(shape.min.x)) - 1, y = int(std::floor(shape.min.y)) - 1;
    const PixelBox reach{x, y, int(std::ceil(shape.max.x)) + 1 - x, int(std::ceil(shape.max.y)) + 1 - y};
    return Within(reach, patch.clip);
}

std::uint64_t HashOf(std::span<const Colour> colours) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const Colour& colour : colours) {
        for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
            hash = (hash ^ std::bit_cast<std::uint32_t>(channel)) * 0x100000001B3;
        }
    }
    return hash;
}

std::vector<PixelBox> FrameDamage::Compare(std::vector<Stroke> strokes, PixelBox window) {
    beforeShown_ = std::exchange(known_, true) && window == window_;
    window_ = window;
    before_.swap(last_);
    last_ = std::move(strokes);
    if (!beforeShown_) return {window};

    // Strokes that both frames have, in the same order, leave the same pixels wherever nothing else lies; so what
    // needs painting is where the others lie, in either frame.
    const std::vector<Stroke>&last = before_, &now = last_;
    DamageBoxes damage;
    std::size_t i = 0, j = 0;
    while (i < last.size() && j < now.size()) {
        if (last[i] == now[j]) {
            ++i, ++j;
            continue;
        }
        std::size_t gone = 0, added = 0;
        while (++gone <= kLookAhead && i + gone < last.size() && !(last[i + gone] == now[j])) continue;
        while (++added <= kLookAhead && j + added < now.size() && !(now[j + added] == last[i])) continue;
        const bool wasRemoved = i + gone < last.size() && gone <= kLookAhead;
        const bool wasAdded = j + added < now.size() && added <= kLookAhead;
        if (wasRemoved && (!wasAdded || gone <= added)) {
            while (gone-- > 0) damage.Add(last[i++].reach);
        } else if (wasAdded) {
            while (added-- > 0) damage.Add(now[j++].reach);
        } else {
            damage.Add(last[i++].reach);
            damage.Add(now[j++].reach);
        }
    }
    while (i < last.size()) damage.Add(last[i++].reach);
    while (j < now.size()) damage.Add(now[j++].reach);
    return damage.Take(window);
}

}  // namespace dwellmix
