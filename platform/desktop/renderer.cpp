#include "platform/desktop/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <numbers>

#include "platform/desktop/frame_damage.h"
#include "platform/desktop/frame_layer.h"
#include "platform/desktop/painter.h"
#include "platform/desktop/pango_text_block.h"
#include "platform/desktop/texture_cache.h"

namespace dwellmix {
namespace {

/// Shows wherever the scene draws nothing.
constexpr Colour kBackdrop = Colour::Hex(0x55301C);
constexpr Rect kUnitBox{{0, 0}, {1, 1}};
/// Anything thinner than this many pixels is not drawn.
constexpr float kThinnest = 0.1F;

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

bool HasArea(const Rect& box) {
    return box.max.x > box.min.x && box.max.y > box.min.y;
}

/// The part of `box` between two shares of its size.
Rect Portion(const Rect& box, const Rect& shares) {
    return {box.min + box.Size() * shares.min, box.min + box.Size() * shares.max};
}

/// The hub and the rim of what a radial fill leaves of a box, with y down.
void RadialFan(const Rect& box, float fill, std::vector<Vec2>& fan) {
    const auto rim = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 ray(-std::sin(angle), -std::cos(angle));
        return box.Centre() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * box.Size() * 0.5F;
    };
    fan = {box.Centre(), rim(0)};
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
        if (corner < fill) fan.push_back(rim(corner));
    }
    fan.push_back(rim(fill));
}

/// The nudge keeps an edge that lies on a half pixel from flickering between its neighbours.
Rect OnWholePixels(const Rect& box) {
    return {glm::floor(box.min + 0.51F), glm::floor(box.max + 0.51F)};
}

/// The upright transform, turned the same way, that maps the unit box onto `pixels`.
Transform Spanning(const Transform& upright, const Rect& pixels) {
    const Vec2 turn = glm::sign(Vec2(upright.x.x, upright.y.y));
    const Vec2 size = pixels.Size() * turn;
    const Vec2 origin{turn.x < 0 ? pixels.max.x : pixels.min.x, turn.y < 0 ? pixels.max.y : pixels.min.y};
    return {{size.x, 0}, {0, size.y}, origin};
}

/// Maps a print into the window. One made for this very size is put on whole pixels, and so is copied unfiltered.
Transform Place(const Print& print, const Transform& unitToScreen, bool madeToMeasure) {
    Transform toScreen = unitToScreen;
    if (madeToMeasure && toScreen.IsUpright()) {
        const Vec2 reach = print.cut.size * glm::sign(Vec2(toScreen.x.x, toScreen.y.y));
        // The nudge keeps a corner that lies on a half pixel from flickering between its neighbours.
        const Vec2 corner = glm::floor(toScreen.Apply(kUnitBox.Centre()) - reach * 0.5F + 0.51F);
        const Vec2 stretch = reach / print.box.Size();
        const bool oneToOne = Distance(glm::abs(reach), print.box.Size()) < kThinnest;
        const Vec2 step = oneToOne ? glm::sign(stretch) : stretch;
        return {{step.x, 0}, {0, step.y}, corner - print.box.min * step};
    }
    const Vec2 step = 1.0F / print.box.Size();
    return toScreen * Transform{{step.x, 0}, {0, step.y}, -print.box.min * step};
}

/// The drawing of one list: first what each command would paint, then the parts of the window asked for.
class Frame {
public:
    Frame(IPainter& painter, TextureCache& textures, Vec2 windowSize, Vec2 screenSize)
        : painter_(painter), textures_(textures), window_{{0, 0}, windowSize} {
        const Vec2 scale = windowSize / screenSize;
        worldToScreen_ = {{scale.x, 0}, {0, -scale.y}, windowSize * 0.5F};
    }

    PixelBox Window() const { return Clip(window_); }

    void Plan(std::span<const DrawCommand> commands) {
        auto first = commands.end();
        bool covered = false;
        while (first != commands.begin() && !covered) covered = HidesAllBehind(*--first);
        if (!covered) Add({.part = window_, .clip = Clip(window_), .tint = kBackdrop}, nullptr, {});
        for (; first != commands.end(); ++first) Plan(*first);
    }

    std::vector<Stroke> Strokes() const {
        std::vector<Stroke> strokes;
        strokes.reserve(planned_.size());
        for (const Planned& planned : planned_) strokes.push_back(planned.stroke);
        return strokes;
    }

    /// Paints the strokes from `from` up to `to` that reach into the part. The first of all covers the whole window,
    /// so nothing that was there before shows through; the part must already hold what those below `from` leave.
    void Paint(const PixelBox& part, std::size_t from = 0, std::size_t to = SIZE_MAX) {
        for (std::size_t i = from; i < std::min(to, planned_.size()); ++i) {
            const Planned& planned = planned_[i];
            if (!Overlap(planned.stroke.reach, part)) continue;
            Patch patch = planned.patch;
            patch.clip = Within(patch.clip, part);
            patch.fan = planned.fan;
            if (planned.characters) {
                PaintCharacters(patch, *planned.command, planned.textBox);
            } else {
                painter_.Paint(patch);
            }
        }
    }

private:
    struct Planned {
        Patch patch;
        std::vector<Vec2> fan;
        const DrawCommand* command = nullptr;
        bool characters = false;
        Rect textBox;
        Stroke stroke;
    };

    /// From shares of the command's box, counted from its top left corner.
    Transform UnitToScreen(const DrawCommand& command) const {
        const Vec2 size = command.box.Size();
        return worldToScreen_ * command.transform *
               Transform{{size.x, 0}, {0, -size.y}, {command.box.min.x, command.box.max.y}};
    }

    /// Pixels to a unit of the command's box.
    Vec2 ScaleOf(const DrawCommand& command) const {
        const Transform toScreen = worldToScreen_ * command.transform;
        return {Length(toScreen.x), Length(toScreen.y)};
    }

    PixelBox Clip(const Rect& pixels) const {
        const Vec2 min = glm::round(glm::max(pixels.min, window_.min));
        const Vec2 size = glm::max(glm::round(glm::min(pixels.max, window_.max)) - min, 0.0F);
        return {int(min.x), int(min.y), int(size.x), int(size.y)};
    }

    bool HidesAllBehind(const DrawCommand& command) {
        if (command.text || command.additive || command.tint.a < 1 || command.fill < 1) return false;
        const Transform toScreen = UnitToScreen(command);
        const Rect nearlyAll{window_.min + kThinnest, window_.max - kThinnest};
        return toScreen.IsUpright() && Covers(toScreen.Apply(kUnitBox), nearlyAll) &&
               Covers(worldToScreen_.Apply(command.clip), nearlyAll) && HasArea(command.box) &&
               (!command.picture || textures_.Find(command, ScaleOf(command)).opaque);
    }

    void Plan(const DrawCommand& command) {
        const Vec2 scale = ScaleOf(command), size = command.box.Size() * scale;
        if (!(size.x > kThinnest && size.y > kThinnest && command.tint.a > 0 && command.fill > 0)) return;
        const Transform toScreen = UnitToScreen(command);
        const Rect clip = worldToScreen_.Apply(command.clip).Intersection(window_);
        if (!HasArea(clip) || !toScreen.Apply(kUnitBox).Overlaps(clip)) return;

        Patch patch{.part = kUnitBox,
                    .toScreen = toScreen,
                    .clip = Clip(clip),
                    .tint = command.tint,
                    .additive = command.additive};
        if (toScreen.IsUpright() && !command.text) {
            // Upright boxes keep to whole pixels, so that a plain box and a picture that meet neither overlap, which
            // shows as a dark line between two dimmers, nor leave a gap.
            const Rect pixels = OnWholePixels(toScreen.Apply(kUnitBox));
            patch.clip = Clip(clip.Intersection(pixels));
            if (!command.picture && !command.text) patch.toScreen = Spanning(toScreen, pixels);
        }
        if (!command.picture && !command.text) return Add(patch, &command, {});

        // Nobody misses, for a frame or two, a part of a panel that is still fading in.
        const Print& print = textures_.Find(command, scale, command.tint.a < 1);
        if (!print.texture) return;
        patch.texture = print.texture.get();
        patch.part = {{0, 0}, print.size};
        const bool madeToMeasure = print.cut == CutFor(command, scale);
        patch.toScreen = Place(print, toScreen, madeToMeasure);
        patch.standIn = !madeToMeasure;
        const bool characters = command.text && !command.characterTints.empty();
        Add(patch, &command, {.print = print.serial, .characters = characters ? HashOf(command.characterTints) : 0},
            characters ? print.box : Rect{});
    }

    void Add(Patch patch, const DrawCommand* command, Stroke stroke, Rect textBox = {}) {
        Planned& planned = planned_.emplace_back();
        planned.command = command;
        planned.characters = textBox != Rect{};
        planned.textBox = textBox;
        const float fill = command ? command->fill : 1;
        if (!planned.characters && fill < 1) {
            switch (command->fillMode) {
                case FillMode::Horizontal: patch.part = Portion(patch.part, {{0, 0}, {fill, 1}}); break;
                case FillMode::Vertical: patch.part = Portion(patch.part, {{0, 1 - fill}, {1, 1}}); break;
                case FillMode::Radial:
                    RadialFan(patch.part, fill, planned.fan);
                    stroke.fillMode = FillMode::Radial;
                    stroke.fill = fill;
                    break;
            }
        }
        planned.patch = patch;
        stroke.part = patch.part;
        stroke.toScreen = patch.toScreen;
        stroke.clip = patch.clip;
        stroke.tint = patch.tint;
        stroke.additive = patch.additive;
        stroke.reach = ReachOf(patch);
        planned.stroke = stroke;
    }

    /// Paints the label's one texture a run of like characters at a time, so that a reveal rasterises nothing.
    void PaintCharacters(Patch patch, const DrawCommand& command, const Rect& box) {
        const auto cells = static_cast<const PangoTextBlock&>(*command.text).CharacterCells();
        const auto tintOf = [&](std::size_t i) {
            return i < command.characterTints.size() ? command.characterTints[i] : kWhite;
        };
        const Rect whole = patch.part;
        const Colour base = patch.tint;
        for (std::size_t i = 0; i < cells.size();) {
            const Colour tint = tintOf(i);
            Rect run = cells[i];
            for (++i; i < cells.size() && tintOf(i) == tint && cells[i].min.y == run.min.y; ++i) {
                run = {glm::min(run.min, cells[i].min), glm::max(run.max, cells[i].max)};
            }
            const Rect part = Portion(box, run);
            patch.part = Rect{glm::round(part.min), glm::round(part.max)}.Intersection(whole);
            patch.tint = base * tint;
            if (HasArea(patch.part) && patch.tint.a > 0) painter_.Paint(patch);
        }
    }

    IPainter& painter_;
    TextureCache& textures_;
    Rect window_;
    Transform worldToScreen_;
    std::vector<Planned> planned_;
};

}  // namespace

Renderer::Renderer(int width, int height) : Renderer(MakeOffscreenPainter(width, height)) {}

Renderer::Renderer(std::unique_ptr<IPainter> painter)
    : painter_(std::move(painter)),
      textures_(std::make_unique<TextureCache>(*painter_)),
      damage_(std::make_unique<FrameDamage>()),
      layer_(std::make_unique<FrameLayer>()) {}

Renderer::~Renderer() = default;

std::vector<PixelBox> Renderer::Paint(const DrawList& list, bool exact) {
    const Vec2 size = painter_->Begin();
    if (size.x < 1 || size.y < 1) return {};
    textures_->BeginFrame(size.x / list.screenSize.x, exact);
    Frame frame(*painter_, *textures_, size, list.screenSize);
    frame.Plan(list.commands);
    const PixelBox window = frame.Window();
    std::vector<PixelBox> changed = damage_->Compare(frame.Strokes(), window);
    const std::size_t top = ChangingTop(damage_->Strokes(), damage_->Before(), window);
    // What the window shows, when it is known.
    std::span<const Stroke> shown;
    if (damage_->BeforeShown() && painter_->KeptLastFrame()) shown = damage_->Before();
    if (exact) damage_->Forget();
    if (exact || (!changed.empty() && !painter_->KeptLastFrame())) changed = {window};

    // Painting in order onto a copy of what the strokes below left gives the same pixels as painting them all.
    // A frame painted exactly leaves the layer as it was.
    const LayerPlan plan =
        exact ? LayerPlan{}
              : layer_->Next(damage_->Strokes(), top, changed, window, shown, [this] { return painter_->HasLayer(); });
    const bool layered = plan.split > 0 && !plan.noLayer;
    if (layered) {
        painter_->PaintIntoLayer(true);
        for (const PixelBox& part : plan.repaint) frame.Paint(part, 0, plan.extendFrom);
        if (plan.extendFrom < plan.split) frame.Paint(window, plan.extendFrom, plan.split);
        painter_->PaintIntoLayer(false);
    }
    for (const PixelBox& part : plan.shownBut.value_or(std::vector<PixelBox>())) {
        if (layered) {
            painter_->CopyFromLayer(part);
        } else {
            frame.Paint(part, 0, plan.split);
        }
    }
    for (const PixelBox& part : changed) {
        if (layered && !plan.shownBut) painter_->CopyFromLayer(part);
        frame.Paint(part, plan.split);
    }
    textures_->EndFrame();
    return changed;
}

bool Renderer::Draw(const DrawList& list) {
    const std::vector<PixelBox> changed = Paint(list, false);
    if (!changed.empty()) painter_->Present(changed);
    return !changed.empty();
}

Bitmap Renderer::Capture(const DrawList& list) {
    return Paint(list, true).empty() ? Bitmap{} : painter_->ReadBack();
}

Bitmap Renderer::Shown() {
    return painter_->ReadBack();
}

bool Renderer::LeftForLater() const {
    return textures_->LeftForLater();
}

bool Renderer::Settling() const {
    return textures_->Settling();
}

void Renderer::Forget() {
    damage_->Forget();
}

}  // namespace dwellmix
