// Pictures as the game sees them: a size to lay out by, and pixels that are decoded only when somebody needs them.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/memory.h"

namespace dwellmix {

/// A picture's bytes, which a backdrop's size makes worth giving back to the system as soon as they die.
using PixelBytes = std::vector<std::uint8_t, LargeBlockAllocator<std::uint8_t>>;

/// Rows from the top, four bytes a pixel in the order R, G, B, A, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    PixelBytes rgba;

    bool Empty() const { return rgba.empty(); }
};

/// What a renderer keeps for a picture or a label. It dies with its owner, which may outlive the renderer.
class RenderCache {
public:
    virtual ~RenderCache() = default;
};

/// Held by a `Sprite`, which work on another thread can keep alive.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    /// Gives the pixels, at any resolution; an empty bitmap when they are damaged. May be called on any thread.
    using Decoder = std::function<Bitmap()>;

    Picture(std::string name, Vec2 size, Insets slice, Decoder decoder);

    const std::string& Name() const { return name_; }
    /// The size that it was drawn for, in design pixels.
    Vec2 Size() const { return size_; }
    /// The borders that keep their size when the picture is stretched; all zero for a plain picture.
    const Insets& Slice() const { return slice_; }
    bool IsSliced() const { return slice_ != Insets{}; }

    Bitmap Decode() const;
    /// Decodes on a thread of its own, so that the next `Decode` finds the pixels at hand, for a screen that is about
    /// to show. Does nothing once a renderer has drawn the picture, as it keeps what it made.
    void DecodeAhead() const;
    /// Whether pixels asked for ahead are still being decoded, so that a `Decode` now would wait for them.
    bool IsDecodingAhead() const;
    /// Opacity from 0 to 1 at a place given as shares of the size, from the bottom left corner.
    float AlphaAt(Vec2 share) const;
    /// The part of it that is drawn, where it is at least faintly opaque, as shares of the size from the bottom left
    /// corner; the whole of one whose pixels are not to be had.
    Rect DrawnShare() const;

    mutable std::unique_ptr<RenderCache> cache;

private:
    std::string name_;
    Vec2 size_;
    Insets slice_;
    Decoder decoder_;
    /// A decoder may keep state, so it runs on one thread at a time.
    mutable std::mutex decoderLock_;
    /// A decoder may decode another picture, on the thread that decodes ahead.
    mutable std::mutex aheadLock_;
    mutable std::future<Bitmap> ahead_;
    mutable std::vector<std::uint8_t> coarseAlpha_;
    mutable std::optional<Rect> drawnShare_;

    Bitmap DecodeNow() const;
};

/// A picture lives, with its texture, for as long as something holds it.
using Sprite = std::shared_ptr<const Picture>;

/// A sprite of pixels that are already at hand, such as a screenshot or a video frame.
Sprite MakeSprite(std::string name, Bitmap pixels);

}  // namespace dwellmix
