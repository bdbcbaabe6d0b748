// One frame as a flat list of things to draw, back to front: all that a renderer knows of the scene.
#pragma once

#include <span>
#include <vector>

#include "platform/geometry.h"
#include "platform/picture.h"
#include "platform/typesetter.h"

namespace dwellmix {

/// Which part of a picture an amount below 1 leaves visible.
enum class FillMode {
    Horizontal,  ///< from the left
    Vertical,    ///< from the bottom
    Radial,      ///< anticlockwise from twelve o'clock, so that a shrinking amount sweeps clockwise
};

/// A picture (nine-sliced when it has borders), a block of text or, with neither, a plain box of `tint`.
struct DrawCommand {
    const Picture* picture = nullptr;
    const TextBlock* text = nullptr;
    /// What is covered, before `transform`. For text it has the block's size.
    Rect box;
    /// Into the world, whose origin is the middle of the screen.
    Transform transform;
    /// Nothing outside this box of the world is touched.
    Rect clip;
    Colour tint;
    bool grey = false;
    /// Adds light where the picture would otherwise cover.
    bool additive = false;
    FillMode fillMode = FillMode::Horizontal;
    float fill = 1;
    /// Size of the slice borders against the picture's own. Borders too large for the box shrink evenly to fit.
    float sliceScale = 1;
    /// One colour a character, multiplied into it; empty for none.
    std::span<const Colour> characterTints;
};

/// Points into the scene, so it holds only until the scene next changes.
struct DrawList {
    /// The part of the world that fills the window.
    Vec2 screenSize = kDesignSize;
    std::vector<DrawCommand> commands;
};

}  // namespace dwellmix
