// What a component implements to hear of the pointer. An event goes to the topmost object that takes the pointer, or
// else to the nearest object above it in the tree with a live handler of that kind; all of its handlers get it.
#pragma once

#include "platform/geometry.h"

namespace dwellmix {

class SceneObject;

/// Positions are in the world.
struct PointerEvent {
    Vec2 position{0};
    /// Since the last event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The object whose drag is under way.
    SceneObject* dragged = nullptr;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
};

class IPressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Wherever the press ends, and also when it turns into the drag of another object.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IClickHandler : public virtual PointerHandler {
public:
    /// Pressed and released on this object with no drag between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Told of the pointer over the object or anything below it.
class IHoverHandler : public virtual PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// To let the pointer reach what lies beneath, the dragged object sets `ignoresPointer`.
class IDragHandler : public virtual PointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Follows every `OnBeginDrag`, even when the object was hidden meanwhile.
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IDropHandler : public virtual PointerHandler {
public:
    /// A drag was released here; the dragged object hears of its end afterwards.
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class IWheelHandler : public virtual PointerHandler {
public:
    virtual void OnWheel(float notches) = 0;
};

}  // namespace dwellmix
