#include "platform/desktop/texture_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <glm/common.hpp>
#include <optional>
#include <utility>

#include "platform/desktop/pango_text_block.h"
#include "platform/desktop/resample.h"
#include "platform/desktop/worker.h"

namespace dwellmix {
namespace {

/// A size that has held for this many frames has come to rest.
constexpr long kFramesToRest = 8;
/// Textures out of sight are kept up to this many bytes, and this many frames.
constexpr float kIdleBytes = 24.0F * (1 << 20);
constexpr long kIdleFrames = 3600;
/// After this long on new textures, a frame leaves those that can wait to the next ones.
constexpr double kMakingSeconds = 0.002;
/// Every graphics card takes textures of this side.
constexpr float kLargestSide = 4096;
/// A borrowed texture is stretched by no more than this.
constexpr float kMostStretch = 1.3F;
/// Keeps rounding errors from giving one size two cuts.
constexpr float kPixelTolerance = 0.02F;
constexpr float kTextScaleSteps = 256;
/// A frame keeps the pixels that it decoded for pictures up to this size, and up to this many bytes in all, for other
/// sizes of the same picture, as when a new item pops up on the board and shows in the info bar at once.
constexpr int kMostKeptSide = 256;
constexpr std::size_t kMostKeptBytes = std::size_t{4} << 20;

Insets Scaled(const Insets& insets, Vec2 by) {
    return {insets.left * by.x, insets.top * by.y, insets.right * by.x, insets.bottom * by.y};
}

Insets BordersFor(const DrawCommand& command, Vec2 scale) {
    const Insets& slice = command.picture->Slice();
    const Vec2 room = command.box.Size(), wanted(slice.left + slice.right, slice.top + slice.bottom);
    float fit = command.sliceScale;
    if (wanted.x * fit > room.x) fit = room.x / wanted.x;
    if (wanted.y * fit > room.y) fit = room.y / wanted.y;
    const auto [left, top, right, bottom] = Scaled(slice, scale * fit);
    return {std::round(left), std::round(top), std::round(right), std::round(bottom)};
}

/// The power of two whose texture serves something shown at `share` of its resting size.
float BorrowedShare(float share) {
    return std::exp2(std::clamp(std::ceil(std::log2(share / kMostStretch)), -2.0F, 1.0F));
}

Vec2 WithinLimit(Vec2 size) {
    return size * std::min(1.0F, kLargestSide / std::max(size.x, size.y));
}

Surface PrintPicture(const Picture& picture, const Cut& cut, bool enlarge, std::optional<Surface> prepared) {
    Surface source = prepared ? std::move(*prepared) : Surface(picture.Decode());
    if (source.Width() == 0) return source;
    Vec2 size = glm::max(glm::round(WithinLimit(cut.size)), 1.0F);
    if (!enlarge && !picture.IsSliced()) size = glm::min(size, source.Size());
    const Insets borders = Scaled(picture.Slice(), source.Size() / picture.Size());
    return Resample(std::move(source), borders, int(size.x), int(size.y), Scaled(cut.borders, size / cut.size));
}

}  // namespace

/// A print's pixels, with all the work done but the upload, which a painter takes only on its own thread.
struct TextureCache::Pixels {
    Surface surface{0, 0};
    Rect box;
    bool opaque = false;
};

TextureCache::Pixels TextureCache::PixelsOf(const Picture& picture, const Cut& cut, bool enlarge,
                                            std::optional<Surface> prepared) {
    Pixels pixels{PrintPicture(picture, cut, enlarge, std::move(prepared))};
    Surface& surface = pixels.surface;
    pixels.box = {{0, 0}, surface.Size()};
    if (surface.Width() == 0 || surface.Height() == 0) return pixels;
    if (cut.grey) surface.MakeGrey();
    pixels.opaque = surface.IsOpaque();
    return pixels;
}

struct TextureCache::Job {
    /// Its decoder runs on, so the picture must live until it has finished.
    std::shared_ptr<const Picture> picture;
    std::future<Pixels> pixels;

    /// Also once its pixels have been taken.
    bool Finished() const {
        return !pixels.valid() || pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

struct TextureCache::Entry {
    Print print;
    bool made = false;
    /// When it was asked for. One that is not made yet is forgotten as soon as a frame passes it over.
    long firstFrame = 0, lastFrame = 0;
    std::shared_ptr<Job> job;
    /// The size before rounding that the frame before and this one last asked for it at.
    std::optional<Vec2> before, now;
    long sizeFrame = 0;

    /// Notes the size asked for, and answers whether the frame before asked for this very size: a motion passes
    /// through each whole pixel in a frame or two, where a size that is coming to rest holds.
    bool Holds(Vec2 size, long frame) {
        if (sizeFrame != frame) before = sizeFrame == frame - 1 ? now : std::nullopt;
        sizeFrame = frame;
        now = size;
        return before == size;
    }

    float Bytes() const { return print.size.x * print.size.y * 4; }
};

struct TextureCache::Shelf {
    const TextureCache* owner = nullptr;
    std::vector<Entry> entries;
    /// The picture's pixels as this frame decoded them.
    std::optional<Surface> decoded;
};

/// One shelf for each renderer that shows the picture, so that they do not take its textures from each other.
struct TextureCache::Holder final : RenderCache {
    std::vector<std::shared_ptr<Shelf>> shelves;
    std::optional<Surface> prepared;
};

Cut CutFor(const DrawCommand& command, Vec2 scale) {
    if (command.text) {
        return {command.box.Size() * glm::max(glm::round(scale * kTextScaleSteps), 1.0F) / kTextScaleSteps,
                {},
                command.grey};
    }
    // Rounded up, so that pictures laid edge to edge leave no gap.
    const Vec2 size = glm::max(glm::ceil(command.box.Size() * scale - kPixelTolerance), 1.0F);
    return {size, command.picture->IsSliced() ? BordersFor(command, scale) : Insets{}, command.grey};
}

TextureCache::TextureCache(IPainter& painter) : painter_(painter) {}

TextureCache::~TextureCache() {
    for (const auto& link : shelves_) {
        if (const auto shelf = link.lock()) *shelf = {};
    }
    // The workers end first, and only then are the pictures of their jobs let go of.
    workers_.reset();
}

void TextureCache::BeginFrame(float windowScale, bool exact) {
    ++frame_;
    exact_ = exact;
    secondsMaking_ = 0;
    leftForLater_ = false;
    if (windowScale != windowScale_) windowScaleSince_ = frame_;
    windowScale_ = windowScale;
    if (restingScale_ == 0 || frame_ - windowScaleSince_ >= kFramesToRest) restingScale_ = windowScale;
    settling_ = restingScale_ != windowScale;
}

const Print& TextureCache::Find(const DrawCommand& command, Vec2 scale, bool canWait) {
    Shelf& shelf = ShelfOf(command);
    Entry* entry = &Use(shelf, CutFor(command, scale));
    const bool holds = entry->Holds(command.box.Size() * scale, frame_);
    if (!entry->made && !exact_ && frame_ - entry->firstFrame < kFramesToRest) {
        // A size that holds may be coming to rest, so its texture is begun while another stands in; a size that an
        // idle motion only passes through gets none. It shows only once the size has rested, as without a worker, so
        // that what a frame shows never hangs on how quick the worker was.
        if (holds && !entry->job) StartMaking(*entry, command);
        const float share = BorrowedShare(std::max(scale.x, scale.y) / restingScale_);
        entry = &Use(shelf, CutFor(command, Vec2(restingScale_ * share)));
        settling_ = true;
    }
    if (!entry->made) {
        const auto start = std::chrono::steady_clock::now();
        const bool now = exact_ || !canWait;
        if (entry->job) {
            if (now || entry->job->Finished()) FinishMaking(*entry);
        } else if (now || (!StartMaking(*entry, command) && secondsMaking_ < kMakingSeconds)) {
            Make(*entry, shelf, command);
        }
        secondsMaking_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    leftForLater_ = leftForLater_ || !entry->made;
    return entry->print;
}

void TextureCache::EndFrame() {
    // Those that nobody waits for any more are dropped, results and all, as their pictures may be.
    std::erase_if(jobs_, [](const auto& job) { return job.use_count() == 1 && job->Finished(); });
    float idleBytes = 0;
    std::erase_if(shelves_, [](const auto& link) { return link.expired(); });
    for (const auto& link : shelves_) {
        const auto shelf = link.lock();
        shelf->decoded.reset();
        auto& entries = shelf->entries;
        std::erase_if(entries,
                      [&](const Entry& entry) { return frame_ - entry.lastFrame > (entry.made ? kIdleFrames : 0); });
        for (Entry& entry : entries) {
            if (entry.lastFrame == frame_) continue;
            idleBytes += entry.Bytes();
            idle_.push_back(&entry);
        }
    }
    if (idleBytes > kIdleBytes) {
        std::ranges::sort(idle_, {}, &Entry::lastFrame);
        for (auto oldest = idle_.begin(); oldest != idle_.end() && idleBytes > kIdleBytes; ++oldest) {
            idleBytes -= (*oldest)->Bytes();
            **oldest = {};
        }
    }
    idle_.clear();
    decodedBytes_ = 0;
}

TextureCache::Holder& TextureCache::HolderOf(const Picture& picture) {
    if (!picture.cache) picture.cache = std::make_unique<Holder>();
    return static_cast<Holder&>(*picture.cache);
}

void TextureCache::Prepare(const Picture& picture, Surface pixels) {
    HolderOf(picture).prepared = std::move(pixels);
}

TextureCache::Shelf& TextureCache::ShelfOf(const DrawCommand& command) {
    auto& cache = command.text ? command.text->cache : command.picture->cache;
    if (!cache) cache = std::make_unique<Holder>();
    auto& shelves = static_cast<Holder&>(*cache).shelves;
    for (const auto& shelf : shelves) {
        if (shelf->owner == this) return *shelf;
    }
    std::erase_if(shelves, [](const auto& shelf) { return !shelf->owner; });
    const auto& shelf = shelves.emplace_back(std::make_shared<Shelf>());
    shelf->owner = this;
    shelves_.push_back(shelf);
    return *shelf;
}

TextureCache::Entry& TextureCache::Use(Shelf& shelf, const Cut& cut) const {
    const auto found = std::ranges::find(shelf.entries, cut, [](const Entry& entry) { return entry.print.cut; });
    Entry& entry = found != shelf.entries.end() ? *found : shelf.entries.emplace_back(Entry{Print{cut}, false, frame_});
    entry.lastFrame = frame_;
    return entry;
}

void TextureCache::Make(Entry& entry, Shelf& shelf, const DrawCommand& command) {
    const Cut& cut = entry.print.cut;
    if (!command.text) {
        const Picture& picture = *command.picture;
        std::optional<Surface> source = std::exchange(HolderOf(picture).prepared, std::nullopt);
        if (!source && shelf.decoded) source = *shelf.decoded;
        if (!source) {
            source.emplace(picture.Decode());
            const auto bytes = std::size_t(source->Pitch()) * std::size_t(source->Height());
            if (source->Width() > 0 && std::max(source->Width(), source->Height()) <= kMostKeptSide &&
                decodedBytes_ + bytes <= kMostKeptBytes) {
                shelf.decoded = *source;
                decodedBytes_ += bytes;
            }
        }
        return Keep(entry, PixelsOf(picture, cut, !painter_.StretchesFreely(), std::move(source)));
    }
    const Vec2 size = WithinLimit(cut.size);
    auto [surface, corner] = static_cast<const PangoTextBlock&>(*command.text).Rasterise(size);
    Pixels pixels{std::move(surface), {corner, corner + size}};
    if (pixels.surface.Width() > 0 && pixels.surface.Height() > 0) {
        if (cut.grey) pixels.surface.MakeGrey();
        pixels.opaque = pixels.surface.IsOpaque();
    }
    Keep(entry, std::move(pixels));
}

bool TextureCache::CanMakeElsewhere(const DrawCommand& command) {
    // Text is laid out by a library that keeps to one thread.
    return !command.text && !command.picture->weak_from_this().expired();
}

bool TextureCache::StartMaking(Entry& entry, const DrawCommand& command) {
    // Pixels made ahead are only copied, which is quicker here than a hand-over.
    if (exact_ || !CanMakeElsewhere(command) || HolderOf(*command.picture).prepared) return false;
    // The task holds the picture only by its address, so that it is never let go of on another thread.
    auto task = std::make_shared<std::packaged_task<Pixels()>>(
        [picture = command.picture, cut = entry.print.cut, enlarge = !painter_.StretchesFreely()] {
            return PixelsOf(*picture, cut, enlarge, std::nullopt);
        });
    auto job = std::make_shared<Job>(command.picture->shared_from_this(), task->get_future());
    if (!workers_) workers_ = std::make_unique<Workers>();
    (*workers_)[nextWorker_++ % workers_->size()].Run([task](const std::stop_token&) { (*task)(); });
    entry.job = job;
    jobs_.push_back(std::move(job));
    return true;
}

void TextureCache::FinishMaking(Entry& entry) {
    Pixels pixels = entry.job->pixels.get();
    entry.job = nullptr;
    Keep(entry, std::move(pixels));
}

void TextureCache::Keep(Entry& entry, Pixels pixels) {
    Print& print = entry.print;
    entry.made = true;
    print.serial = ++prints_;
    print.size = pixels.surface.Size();
    print.box = pixels.box;
    if (print.size.x == 0 || print.size.y == 0) return;
    print.opaque = pixels.opaque;
    print.texture = painter_.Upload(std::move(pixels.surface), print.opaque);
}

}  // namespace dwellmix
