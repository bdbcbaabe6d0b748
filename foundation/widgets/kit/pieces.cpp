/*
 * Provides the basic pieces from which buttons and chips are put together, plus the effects that
 * show or move them. Each builder adds a child to the given parent and hands back its object or
 * main component. Named pictures come from `Art`, and a missing one leaves a null sprite, not a
 * missing object. The reveal functions share one helper that hides the parts and then shows them
 * one after another.
 */
#include "foundation/widgets/kit/pieces.h"

#include <algorithm>

#include "foundation/widgets/kit/art.h"
#include "platform/scene/tween.h"

namespace dwellmix::kit {
namespace {

/// Two frames or so, for what is built behind a transition.
constexpr float kTurnSeconds = 0.035F;
/// A frame, for what is shown behind curtains that are about to part.
constexpr float kShortTurnSeconds = 1.0F / 60;

// Turns count from 1, so three parts at 0.035 s appear after 0.035, 0.07 and 0.105 s. Null entries
// are not allowed, since each is dereferenced.
void RevealEvery(float turnSeconds, std::span<SceneObject* const> parts) {
    for (float turn = 1; SceneObject * part : parts) {
        part->alpha = 0;
        tween::Delay(*part, turnSeconds * turn++, [part] { part->alpha = 1; });
    }
}

struct InTurnWhenShown : Component {
    std::vector<Ref<SceneObject>> parts;

    void OnEnable() override {
        std::vector<SceneObject*> present;
        for (SceneObject* part : parts) {
            // Parts that are gone by now are dropped, and they leave no gap in the timing.
            if (part) present.push_back(part);
        }
        RevealEvery(kShortTurnSeconds, present);
    }
};

}  // namespace

Image& Icon(SceneObject& parent, std::string name, std::string_view art, const Placement& place) {
    // An empty name makes an image without a sprite, for callers such as `ItemChip` whose picture
    // is set later.
    auto& image =
        parent.AddChild(std::move(name), place).Add<Image>(art.empty() ? nullptr : Art(art), Image::Fit::Contain);
    // The picture's size can serve as the default only once the sprite is found, so the placement
    // is set a second time.
    if (image.sprite) image.Object().place = place.SizedOr(image.sprite->Size());
    return image;
}

Image& Plate(SceneObject& parent, std::string name, std::string_view art, const Placement& place) {
    return parent.AddChild(std::move(name), place).Add<Image>(Art(art));
}

Image& Backdrop(SceneObject& parent, Sprite sprite) {
    // Backdrops are drawn with a margin that only windows of other shapes show.
    static constexpr Vec2 kPaintedSize{2560, 1440};
    struct Cover : Component {
        void OnLayout() override {
            const Vec2 need = Object().Parent()->Size() / kPaintedSize;
            // One factor for both sides keeps the proportions. A parent of 3000 by 1440 needs
            // 1.17, giving 3000 by 1687.5; one of 1920 by 1080 needs 0.75, which is raised to 1.
            Object().place.size = kPaintedSize * std::max({need.x, need.y, 1.0F});
        }
    };
    SceneObject& object = parent.AddChild("Backdrop", {.size = kPaintedSize});
    object.Add<Cover>();
    return object.Add<Image>(std::move(sprite), Image::Fit::Cover);
}

Image& Dimmer(SceneObject& parent) {
    // Built on the blocker, so it takes the pointer as well as darkening what lies beneath.
    auto& image = Blocker(parent, "Dimmer").Add<Image>(nullptr, Image::Fit::Plain);
    image.tint = kDimmer;
    return image;
}

SceneObject& Blocker(SceneObject& parent, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name), Placement::Fill());
    object.SetTakesPointer(true);
    return object;
}

Text& Label(SceneObject& parent, std::string name, const TextStyle& style, const Placement& place, std::string key) {
    auto& text = parent.AddChild(std::move(name), place).Add<Text>(style);
    // Without a key the text is left for the caller to fill, as with prices and counts.
    if (!key.empty()) text.SetKey(std::move(key));
    return text;
}

Text& RowLabel(SceneObject& row, std::string name, const TextStyle& style, float maxWidth, std::string key) {
    Text& text = Label(row, std::move(name), style, {}, std::move(key));
    text.Object().Add<TextWidthFitter>(maxWidth);
    return text;
}

Text& Ribbon(SceneObject& parent, std::string key, const Placement& place) {
    SceneObject& ribbon = Icon(parent, "Ribbon", "ribbon", place).Object();
    return Label(ribbon, "Title", Face(56, Material::Coral), {.at = {0, 24}, .size = {420, 84}}, std::move(key));
}

Image& Rays(SceneObject& parent, const Placement& place) {
    Image& rays = Icon(parent, "Rays", "rays", place);
    // 360 degrees in 24 s is 15 a second; linear easing avoids a slowdown where one loop meets the
    // next.
    tween::Rotate(rays.Object(), -360, 24).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    return rays;
}

ParticleEmitter& Twinkle(SceneObject& parent, const Placement& place) {
    return parent.AddChild("Twinkle", place)
        .Add<ParticleEmitter>(ParticleOptions{
            .sprite = Art("sparkle"), .rate = 4, .lifetime = {0.8F, 1.3F}, .speed = {4, 16}, .size = {22, 42}});
}

ParticleEmitter& Confetti(SceneObject& parent, Vec2 at) {
    return parent.AddChild("Confetti", {.at = at})
        .Add<ParticleEmitter>(
            ParticleOptions{.sprite = Art("confetti"),
                            .burst = 60,
                            .lifetime = {1.2F, 2},
                            .speed = {450, 1100},
                            .direction = {20, 160},
                            .size = {18, 30},
                            .spin = {-500, 500},
                            .endScale = 0.8F,
                            .gravity = 1200,
                            .colours = {Colour::Hex(0xFFCB3F), Colour::Hex(0xF6745E), Colour::Hex(0x4BAEF2),
                                        Colour::Hex(0x79C841), Colour::Hex(0xFF98B5)}});
}

void Pulse(SceneObject& object) {
    // The peak is relative to the scale at the time of the call, so the object needs its final
    // scale first: 1 swings to 1.07 and back.
    tween::Scale(object, object.scale * 1.07F, 0.6F).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void RevealInTurn(std::span<SceneObject* const> parts) {
    RevealEvery(kTurnSeconds, parts);
}

void RevealInTurnWhenShown(SceneObject& object, std::vector<Ref<SceneObject>> parts) {
    // The reveal repeats at each showing, unlike `RevealInTurn`, which runs once per call.
    object.Add<InTurnWhenShown>().parts = std::move(parts);
}

}  // namespace dwellmix::kit
