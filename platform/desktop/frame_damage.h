// What a frame changes in the window since the one before, so that only that is painted again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/desktop/painter.h"
#include "platform/scene/draw_list.h"

namespace dwellmix {

/// One patch as it lands in the window. Two equal strokes leave the same pixels.
struct Stroke {
    /// Names the pixels of the texture for the life of a renderer; zero for plain colour.
    std::uint64_t print = 0;
    Rect part;
    Transform toScreen;
    PixelBox clip;
    Colour tint;
    bool additive = false;
    FillMode fillMode = FillMode::Horizontal;
    float fill = 1;
    /// Stands for the colours of the characters.
    std::uint64_t characters = 0;
    /// All the pixels that it may touch.
    PixelBox reach;

    bool operator==(const Stroke&) const = default;
};

/// The part of `box` inside `limit`.
PixelBox Within(const PixelBox& box, const PixelBox& limit);
bool Overlap(const PixelBox& a, const PixelBox& b);
/// The pixels that the patch may touch within its clip, with a pixel to spare for filtering.
PixelBox ReachOf(const Patch& patch);
long long Area(const PixelBox& box);
/// Stands for a list of colours.
std::uint64_t HashOf(std::span<const Colour> colours);

/// The parts of the window to paint again, joined where they lie close.
class DamageBoxes {
public:
    void Add(PixelBox box);
    /// Within the window: the whole of it when they cover more than half.
    std::vector<PixelBox> Take(const PixelBox& window);

private:
    std::vector<PixelBox> boxes_;
};

class FrameDamage {
public:
    /// Takes the strokes of a frame, back to front, and gives the parts of the window that differ from the last frame:
    /// none when nothing moved, the whole window when the last frame is not known.
    std::vector<PixelBox> Compare(std::vector<Stroke> strokes, PixelBox window);
    /// The last frame is lost: the next one is painted whole.
    void Forget() { known_ = false; }
    /// Those of the last frame compared, and of the one before it.
    const std::vector<Stroke>& Strokes() const { return last_; }
    const std::vector<Stroke>& Before() const { return before_; }
    /// Whether the window showed what `Before` leaves when the last frame was compared.
    bool BeforeShown() const { return beforeShown_; }

private:
    std::vector<Stroke> last_, before_;
    bool beforeShown_ = false;
    PixelBox window_;
    bool known_ = false;
};

}  // namespace dwellmix
