/*
 * Turns raw pointer positions into calls on handlers. A press picks its press, click and drag
 * targets once, at its start, and holds them as weak references, so one destroyed midway reads as
 * null and gets nothing. Moves update the hover and may turn the press into a drag, which rules
 * out the click. A press ends through Release, which closes the drag and clears the state. The
 * results of Send gather in heard_, which decides whether the ended press counts.
 */
#include "platform/scene/pointer_router.h"

#include <algorithm>

#include "platform/scene/stage.h"

namespace dwellmix {
namespace {

/// The events that close a gesture also reach a handler that was hidden during it.
enum class Reach { Live, Any };

template <class Handler>
std::vector<Handler*> HandlersOf(const SceneObject* object, Reach reach) {
    std::vector<Handler*> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && (reach == Reach::Any || component->IsLive())) handlers.push_back(handler);
    }
    return handlers;
}

// Starts at the object itself and climbs. The result may be null, which HandlersOf and Send take
// as nobody to tell.
template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    while (object && HandlersOf<Handler>(object, Reach::Live).empty()) object = object->Parent();
    return object;
}

/// Whether a handler heard it.
template <class Handler>
bool Send(const SceneObject* object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Live) {
    // The list is fixed before the first call, so a handler that an earlier one hides still gets
    // the event.
    const std::vector<Handler*> handlers = HandlersOf<Handler>(object, reach);
    for (Handler* handler : handlers) (handler->*callback)(event);
    return !handlers.empty();
}

SceneObject* ObjectAt(Vec2 position) {
    return Stage::Current().ObjectAt(position);
}

}  // namespace

const PointerEvent& PointerRouter::Event() {
    event_.dragged = dragging_ ? dragged_.Get() : nullptr;
    return event_;
}

void PointerRouter::Down(Vec2 position) {
    // Comes before the reset of heard_, so that a press still under way is closed and counted by
    // its own flag.
    Cancel();
    heard_ = false;
    Move(position);
    isDown_ = wentDown_ = true;
    event_.pressPosition = position;
    SceneObject* target = ObjectAt(position);
    pressed_ = Nearest<IPressHandler>(target);
    clicked_ = Nearest<IClickHandler>(target);
    dragged_ = Nearest<IDragHandler>(target);
    heard_ |= Send(pressed_, &IPressHandler::OnPointerDown, Event());
}

void PointerRouter::Move(Vec2 position) {
    event_.delta = position - event_.position;
    event_.position = position;
    // From a press at (0, 0), a move to (8, 8) is about 11.3 away and stays a press; (8, 9) is
    // about 12.04 and begins the drag.
    if (dragged_ && !dragging_ && Distance(position, event_.pressPosition) >= kDragThreshold) BeginDrag();
    if (dragging_) heard_ |= Send(dragged_, &IDragHandler::OnDrag, Event());
    Hover();
}

void PointerRouter::BeginDrag() {
    clicked_ = nullptr;
    if (pressed_ != dragged_) {
        heard_ |= Send(std::exchange(pressed_, nullptr), &IPressHandler::OnPointerUp, Event(), Reach::Any);
    }
    // Checked again because the OnPointerUp above may have hidden or destroyed the target; then no
    // drag begins and OnEndDrag is not owed.
    dragging_ = !HandlersOf<IDragHandler>(dragged_, Reach::Live).empty();
    if (dragging_) heard_ |= Send(dragged_, &IDragHandler::OnBeginDrag, Event());
}

void PointerRouter::Up(Vec2 position) {
    if (!isDown_) return;
    if (position != event_.position) Move(position);
    // Looked up first: letting go of a pressed button changes its size.
    SceneObject* target = ObjectAt(position);
    heard_ |= Send(std::exchange(pressed_, nullptr), &IPressHandler::OnPointerUp, Event(), Reach::Any);
    if (dragging_) {
        heard_ |= Send(Nearest<IDropHandler>(target), &IDropHandler::OnDrop, Event());
    } else if (clicked_ == Nearest<IClickHandler>(target)) {
        // Both sides may be null, as over empty space; Send then reaches nobody.
        heard_ |= Send(clicked_, &IClickHandler::OnPointerClick, Event());
    }
    Release();
}

void PointerRouter::Cancel() {
    heard_ |= Send(std::exchange(pressed_, nullptr), &IPressHandler::OnPointerUp, Event(), Reach::Any);
    Release();
}

void PointerRouter::Release() {
    if (dragging_) heard_ |= Send(dragged_, &IDragHandler::OnEndDrag, Event(), Reach::Any);
    // Counted after OnEndDrag, which may be the first event heard, and before isDown_ is cleared.
    if (isDown_ && heard_) ++heardPresses_;
    isDown_ = dragging_ = false;
    clicked_ = dragged_ = nullptr;
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    for (auto* handler : HandlersOf<IWheelHandler>(Nearest<IWheelHandler>(ObjectAt(position)), Reach::Live)) {
        handler->OnWheel(notches);
    }
}

void PointerRouter::Hover() {
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = ObjectAt(event_.position); object; object = object->Parent()) now.emplace_back(object);
    const auto before = std::exchange(hovered_, now);

    const auto holds = [](const auto& list, SceneObject* object) {
        return std::ranges::find(list, object, &Ref<SceneObject>::Get) != list.end();
    };
    // Moving between two children of one parent exits the first and enters the second, while the
    // parent, in both lists, hears nothing. Objects destroyed since read as null and are skipped
    // by Send.
    for (SceneObject* object : before) {
        if (!holds(now, object)) heard_ |= Send(object, &IHoverHandler::OnPointerExit, Event());
    }
    for (SceneObject* object : now) {
        if (!holds(before, object)) heard_ |= Send(object, &IHoverHandler::OnPointerEnter, Event());
    }
}

}  // namespace dwellmix
