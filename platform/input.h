// What the player and the window do, in the terms of the scene. The mouse and one finger are the same pointer.
#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace dwellmix {

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Menu };

/// Takes input as it arrives. Positions are in the world.
class IInputSink {
public:
    virtual ~IInputSink() = default;

    virtual void PointerDown(Vec2 position) = 0;
    virtual void PointerMove(Vec2 position) = 0;
    virtual void PointerUp(Vec2 position) = 0;
    /// Positive notches turn the wheel away from the player.
    virtual void Wheel(Vec2 position, float notches) = 0;
    virtual void KeyDown(Key key) = 0;
    /// Typed, pasted or committed by an input method.
    virtual void TextEntered(std::string_view text) = 0;
    /// What an input method is still composing; empty when it has finished.
    virtual void TextComposed(std::string_view text) = 0;
};

/// The world that a window of this many pixels shows: all of the design size, and more along one side.
Vec2 ScreenSizeFor(Vec2 windowPixels);

}  // namespace dwellmix
