/*
 * Turns the drawings right in the campaign folder into pictures and each folder below it that
 * holds drawings or a sound into a video. Planning gathers recipes for slides and sound and
 * derives the video's key from theirs, so a change in any of them gives a new video. The costly
 * work waits in the recipe: it makes the slides and the sound, then composes the film frame by
 * frame in one reused buffer.
 */
#include "tools/baker/campaign.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "tools/baker/drawing.h"
#include "tools/baker/sound.h"
#include "tools/baker/video_writer.h"

namespace dwellmix::baker {
namespace {

/// Part of a video's key: change it when the same sources are to give another video.
constexpr std::string_view kMethod = "video 1";
// None of these numbers is part of a video's key, so changing one calls for a new kMethod as well.
constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr double kSlideSeconds = 1.4;
// Should not exceed kSlideSeconds, or the next slide would come before a fade has ended.
constexpr double kFadeSeconds = 0.35;
/// How much closer the camera is at the end.
constexpr double kZoom = 0.12;

using Pixels = std::unique_ptr<GdkPixbuf, decltype([](GdkPixbuf* pixels) { g_object_unref(pixels); })>;

// PlanVideo refuses sources without slides or sound, so MakeVideo may rely on both.
struct VideoSources {
    std::vector<Recipe> slides;
    std::optional<Recipe> sound;
};

Pixels Draw(const Recipe& slide, const Path& folder) {
    const ScratchFolder scratch;
    WriteFile(scratch / "slide", slide.make());
    Pixels pixels(gdk_pixbuf_new_from_file((scratch / "slide").c_str(), nullptr));
    if (!pixels) throw BakeError(folder, "a slide cannot be read back");
    return pixels;
}

Samples Play(const Recipe& sound, const Path& folder) {
    const ScratchFolder scratch;
    WriteFile(scratch / "sound.ogg", sound.make());
    RunProgram(folder, {"sox", scratch / "sound.ogg", "-t", "f32", scratch / "raw"});
    const std::string bytes = ReadFile(scratch / "raw");
    // The division drops an incomplete sample at the end, and the copy below takes just the whole
    // ones.
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// Lays the middle of a slide over the frame.
void Project(GdkPixbuf* slide, double zoom, double opacity, GdkPixbuf* frame) {
    // The width sets the scale both ways: a slide 1920 wide at zoom 1.12 gets 0.56. The offsets
    // below are then -57.6 and -32.4, half of the overhang, which keeps the middle in place for a
    // slide of the frame's proportions.
    const double scale = zoom * kWidth / gdk_pixbuf_get_width(slide);
    gdk_pixbuf_composite(slide, frame, 0, 0, kWidth, kHeight, kWidth * (1 - zoom) / 2, kHeight * (1 - zoom) / 2, scale,
                         scale, GDK_INTERP_BILINEAR, int(opacity * 255));
}

std::string MakeVideo(const VideoSources& sources, const Path& folder) {
    std::vector<Pixels> slides;
    for (const Recipe& slide : sources.slides) slides.push_back(Draw(slide, folder));
    const double length = kSlideSeconds * double(slides.size());

    const ScratchFolder scratch;
    VideoWriter writer(scratch / "video.mp4", kWidth, kHeight, Play(*sources.sound, folder));
    const Pixels frame(gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, kWidth, kHeight));
    // Two slides last 2.8 seconds, and the zoom grows evenly from 1 towards 1.12 across both,
    // without starting anew at a slide.
    for (int count = 0; count < length * VideoWriter::kFramesPerSecond; ++count) {
        const double seconds = double(count) / VideoWriter::kFramesPerSecond;
        const double zoom = 1 + kZoom * seconds / length;
        // Capped at the last slide, in case the division rounds up to the number of slides near
        // the end.
        const auto shown = std::min(std::size_t(seconds / kSlideSeconds), slides.size() - 1);
        // The second slide starts at 1.4 seconds, is half faded in at 1.575 and full at 1.75. The
        // first has nothing to fade from and starts opaque.
        const double fadedIn = shown == 0 ? 1 : std::min(1.0, (seconds - double(shown) * kSlideSeconds) / kFadeSeconds);
        // During a fade the earlier slide is laid down opaque first, as the buffer still holds the
        // last frame's mixture.
        if (fadedIn < 1) Project(slides[shown - 1].get(), zoom, 1, frame.get());
        Project(slides[shown].get(), zoom, std::max(0.0, fadedIn), frame.get());
        writer.AddFrame(gdk_pixbuf_read_pixels(frame.get()), gdk_pixbuf_get_rowstride(frame.get()));
    }
    writer.Finish();
    return ReadFile(scratch / "video.mp4");
}

Recipe PlanVideo(VideoSources sources, const Path& folder) {
    if (sources.slides.empty() || !sources.sound) throw BakeError(folder, "a video needs drawings and a sound");
    // The key must be complete before the sources are moved into the recipe below.
    std::string key = std::string(kMethod) + sources.sound->key;
    for (const Recipe& slide : sources.slides) key += slide.key;
    return {Digest(key), [sources = std::move(sources), folder] { return MakeVideo(sources, folder); }};
}

}  // namespace

std::map<std::string, Recipe> PlanCampaign(const Path& folder, const Path& artFolder) {
    std::map<std::string, Recipe> media;
    const std::vector<Path> files = FilesBelow(folder);
    // Returns before the palette is read, so a project without a campaign needs none for it.
    if (files.empty()) return media;

    const DrawingReader drawings(artFolder / "palette.svg");
    std::map<Path, VideoSources> videos;
    for (const Path& file : files) {
        // A sound right in the campaign folder also opens a video entry, and PlanVideo then
        // rejects it for having no drawings.
        if (IsSoundSource(file)) videos[file.parent_path()].sound = PlanSound(file);
        if (file.extension() != ".svg") continue;
        SpritePlan picture = drawings.Plan(file);
        if (file.parent_path() == folder) {
            media[picture.file] = std::move(picture.pixels);
        } else {
            videos[file.parent_path()].slides.push_back(std::move(picture.pixels));
        }
    }
    for (auto& [source, video] : videos)
        media[source.filename().string() + ".mp4"] = PlanVideo(std::move(video), source);
    return media;
}

}  // namespace dwellmix::baker
