// Keeps pictures and labels as textures of the very size at which they are shown: sharp in any window, and drawn by a
// plain copy. Something whose scale is still changing borrows a texture near its size until it comes to rest. A picture
// that can wait, as one fading in can, is decoded and resampled on another thread.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/painter.h"
#include "platform/scene/draw_list.h"

namespace dwellmix {

class Worker;

/// How a picture or a label is to look, in the window's pixels.
struct Cut {
    Vec2 size{0};
    Insets borders;
    bool grey = false;

    bool operator==(const Cut&) const = default;
};

/// A texture made to a cut.
struct Print {
    Cut cut;
    std::unique_ptr<Texture> texture;
    Vec2 size{0};
    /// Where the command's box lies in the texture. A label's outline reaches beyond it.
    Rect box;
    bool opaque = false;
    /// No other print of the same cache has this number: the same number, the same pixels.
    std::uint64_t serial = 0;
};

/// The cut that shows a command pixel for pixel when its box is magnified by `scale`.
Cut CutFor(const DrawCommand& command, Vec2 scale);

class TextureCache {
public:
    explicit TextureCache(IPainter& painter);
    ~TextureCache();

    /// `windowScale` is in pixels to a design pixel. An `exact` frame borrows nothing, whatever that costs.
    void BeginFrame(float windowScale, bool exact);
    /// The print to draw a picture or a label with, which holds until the next call. Its texture is null when the
    /// picture is damaged, and also when it `canWait` and is being made on another thread, or this frame has already
    /// spent its share on making textures.
    const Print& Find(const DrawCommand& command, Vec2 scale, bool canWait = false);
    /// Whether this frame has left something that can wait for a later one. Since that depends on how long making
    /// the others took, two renderers may differ in it.
    bool LeftForLater() const { return leftForLater_; }
    /// Whether this frame showed a stand-in for something whose size has only just come to rest, or the window's
    /// scale has: a later frame, with nothing else changed, shows it sharper.
    bool Settling() const { return settling_; }
    /// Lets go of the textures that have been out of sight longest.
    void EndFrame();

    /// Pixels of the picture made ahead, on any thread, in the form that a texture is made from. The first renderer
    /// that draws the picture takes them in place of decoding it, so that the first frame only copies its backdrop.
    /// Call it on the thread that draws, before the picture is drawn.
    static void Prepare(const Picture& picture, Surface pixels);

private:
    struct Entry;
    struct Shelf;
    struct Holder;

    static Holder& HolderOf(const Picture& picture);

    struct Job;
    struct Pixels;
    /// Two, which leaves the rest of the processor to the frame and to other programs.
    using Workers = std::array<Worker, 2>;

    Shelf& ShelfOf(const DrawCommand& command);
    Entry& Use(Shelf& shelf, const Cut& cut) const;
    void Make(Entry& entry, Shelf& shelf, const DrawCommand& command);
    /// Whether a worker may make it: a picture that a `Sprite` holds, which the job can keep alive.
    static bool CanMakeElsewhere(const DrawCommand& command);
    /// Hands it to a worker; false when it cannot go to one.
    bool StartMaking(Entry& entry, const DrawCommand& command);
    /// Waits for the other thread when it has not finished.
    void FinishMaking(Entry& entry);
    void Keep(Entry& entry, Pixels pixels);
    /// All the work of a picture's print but the upload. May be called on any thread.
    static Pixels PixelsOf(const Picture& picture, const Cut& cut, bool enlarge, std::optional<Surface> prepared);

    IPainter& painter_;
    /// Each belongs to its picture or label.
    std::vector<std::weak_ptr<Shelf>> shelves_;
    /// Only kept for its capacity.
    std::vector<Entry*> idle_;
    /// The bytes of the pixels that shelves keep for the rest of this frame.
    std::size_t decodedBytes_ = 0;
    /// Let go of on this thread, as a picture that dies with its job takes its textures with it.
    std::vector<std::shared_ptr<Job>> jobs_;
    /// Started with the first job.
    std::unique_ptr<Workers> workers_;
    std::size_t nextWorker_ = 0;
    long frame_ = 0;
    std::uint64_t prints_ = 0;
    bool exact_ = false;
    double secondsMaking_ = 0;
    bool leftForLater_ = false;
    bool settling_ = false;
    float windowScale_ = 0;
    long windowScaleSince_ = 0;
    /// The window's scale when it was last left alone, so that dragging its edge makes no textures.
    float restingScale_ = 0;
};

}  // namespace dwellmix
