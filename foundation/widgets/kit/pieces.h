// Pictures and labels: the smallest pieces of a layout. Each function adds one child to `parent`.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/widgets/kit/theme.h"
#include "platform/scene/particle_emitter.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix::kit {

/// A picture that keeps its proportions. `art` may be empty, for a controller to fill; with no size, it has its own.
Image& Icon(SceneObject& parent, std::string name, std::string_view art, const Placement& place = {});
/// A stretched surface: "card", "card_done", "well", "well_mint", "well_locked", "well_gold", "tray" or "bar".
Image& Plate(SceneObject& parent, std::string name, std::string_view art, const Placement& place);
/// A picture that covers the screen whatever its shape.
Image& Backdrop(SceneObject& parent, Sprite sprite);
/// Darkens all behind it, and stops the pointer.
Image& Dimmer(SceneObject& parent);
/// Unseen, and stops the pointer.
SceneObject& Blocker(SceneObject& parent, std::string name);

/// `key` may be empty, for a controller to fill.
Text& Label(SceneObject& parent, std::string name, const TextStyle& style, const Placement& place,
            std::string key = {});
/// A label for a row: as wide as its text, up to `maxWidth`.
Text& RowLabel(SceneObject& row, std::string name, const TextStyle& style, float maxWidth, std::string key = {});
/// A title on the coral ribbon.
Text& Ribbon(SceneObject& parent, std::string key, const Placement& place);

/// Slowly turning rays, to go behind a prize.
Image& Rays(SceneObject& parent, const Placement& place);
/// Sparkles that keep twinkling within the box.
ParticleEmitter& Twinkle(SceneObject& parent, const Placement& place);
/// One burst of confetti each time it is shown.
ParticleEmitter& Confetti(SceneObject& parent, Vec2 at);
/// Makes an object swell and shrink gently, to draw the eye.
void Pulse(SceneObject& object);
/// Shows each part a turn after the one before, so that the pictures of what is built behind a transition are made
/// over several frames rather than all in one.
void RevealInTurn(std::span<SceneObject* const> parts);
/// The same each time `object` is shown, but a frame a turn: for what is shown behind curtains about to part.
void RevealInTurnWhenShown(SceneObject& object, std::vector<Ref<SceneObject>> parts);

}  // namespace dwellmix::kit
