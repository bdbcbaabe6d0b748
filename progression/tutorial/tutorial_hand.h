// The animated hand that shows a tap or a drag, over and over.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/component.h"
#include "progression/tutorial/spot.h"

namespace dwellmix {

/// Shares its object with the hand's `Rig`, whose fingertip is at the origin. Each gesture shows it and ends the last.
class TutorialHand : public Component {
public:
    static constexpr int kForever = -1;

    struct Drag {
        Vec2 from, to;
        float moveSeconds = 0.5F;
        /// Over the end, before it lets go.
        float restSeconds = 0.1F;
        int cycles = kForever;
    };

    /// What the glove must not cover, where it can point from another side.
    std::function<std::vector<Rect>()> keepClear;

    void ShowTap(Vec2 position);
    /// Unseen while the spot is missing.
    void ShowTap(Spot spot);
    void ShowDrag(const Drag& drag);
    void Hide();
    bool IsShown() const;
    /// Where the glove is, beside its fingertip.
    Rect GloveBox() const;

    void OnLayout() override;

private:
    void Begin();
    /// Turns the hand over where it would leave the screen or cover what it must keep clear of.
    void PointAt(Vec2 position);
    /// Of these places, in the order that they are liked, the one where the hand covers least of `words` too.
    void PointAt(std::span<const Vec2> positions, std::span<const Rect> words);
    void Play(const char* clip, bool loop) const;
    Routine Tap();
    Routine DragAlong(Drag drag);

    Spot spot_;
};

}  // namespace dwellmix
