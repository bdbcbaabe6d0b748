/*
 * Runs the one scene world: it moves the clocks, steps everything in a fixed order and passes
 * input on. `Step` calls the lifecycle, routines and tweens in turn and lays out after them, so
 * that `Draw` finds the boxes of this frame. Keys gather in `pressedKeys_` until a step ends,
 * while typing goes straight to the object in `typedInto_`. `SecondsUntilDue` asks the same
 * runners when they next need a step.
 */
#include "platform/scene/stage.h"

#include <algorithm>
#include <cassert>

#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

Stage* current = nullptr;

void CollectLive(const SceneObject& object, std::vector<Component*>& components) {
    // Nothing lives below an object that is hidden.
    if (!object.IsActiveInScene()) return;
    for (const auto& component : object.Components()) {
        if (component->IsLive()) components.push_back(component.get());
    }
    for (const SceneObject* child : object.Children()) CollectLive(*child, components);
}

}  // namespace

double FrameTime::On(Wait::Kind kind) const {
    if (kind == Wait::Kind::Seconds) return seconds;
    return kind == Wait::Kind::RealSeconds ? realSeconds : double(frame);
}

Stage::Stage(ITypesetter& typesetter) : typesetter_(typesetter), root_(new SceneObject("Stage")) {
    assert(!current);
    current = this;
    SetScreenSize(kDesignSize);
    scenes_.emplace(*root_);
}

Stage::~Stage() {
    root_->Destroy();
    lives_.DestroyQueued(routines_);
    // Cleared last, so that code run by the destruction above can still call `Current`.
    current = nullptr;
}

Stage& Stage::Current() {
    assert(current);
    return *current;
}

void Stage::Step(float realSeconds) {
    ++time_.frame;
    time_.realDelta = realSeconds;
    time_.delta = realSeconds * timeScale_;
    time_.realSeconds += time_.realDelta;
    time_.seconds += time_.delta;

    // The order matters: objects of retired scenes are destroyed before new scenes are built.
    scenes_->RetireDue();
    lives_.DestroyQueued(routines_);
    scenes_->BuildDue();

    lives_.Settle();
    lives_.Update(time_.delta, time_, timeScale_);
    // What moves after the updates is seen by them only in the next frame.
    movedLate_ = routines_.ResumeDue();
    // `Advance` stands left of `||` so that it runs even when a routine has moved; the other way
    // round, tweens would stall in such frames.
    movedLate_ = tweens_.Advance(time_.delta, time_.realDelta) || movedLate_;
    lives_.Settle();
    movedLate_ = routines_.ResumeAtEndOfFrame() || movedLate_;
    lives_.DestroyQueued(routines_);
    root_->RebuildLayout();

    pointer_.EndFrame();
    pressedKeys_.clear();
}

double Stage::SecondsUntilDue() const {
    if (movedLate_ || scenes_->HasWork() || pointer_.IsDown()) return 0;
    std::vector<Due> dues;
    lives_.AddDues(dues);
    routines_.AddDues(dues);
    tweens_.AddDues(dues, time_);
    return RealSecondsUntil(dues, time_, timeScale_);
}

const DrawList& Stage::Draw() {
    // A draw in frame 7 counts as continuous through frame 8 and no longer in frame 9.
    lastDrawn_ = time_.frame;
    return view_.Draw(*root_);
}

void Stage::SetPaused(bool paused) {
    Broadcast(&Component::OnPause, paused);
    if (paused) pointer_.Cancel();
}

void Stage::SetFocused(bool focused) {
    Broadcast(&Component::OnFocus, focused);
    if (!focused) pointer_.Cancel();
}

void Stage::Broadcast(void (Component::*callback)(bool), bool value) {
    // Gathered before the first call, so that a callback may change the tree without disturbing
    // the walk.
    std::vector<Component*> components;
    CollectLive(*root_, components);
    for (Component* component : components) (component->*callback)(value);
}

void Stage::RefreshTexts() {
    for (Text* text : root_->GetAllInChildren<Text>()) text->Refresh();
}

bool Stage::WasKeyPressed(Key key) const {
    return std::ranges::find(pressedKeys_, key) != pressedKeys_.end();
}

IKeyboardTarget* Stage::KeyboardTarget() const {
    return typedInto_ ? typedInto_->Get<IKeyboardTarget>() : nullptr;
}

void Stage::GiveKeyboardTo(SceneObject* object) {
    if (object == typedInto_) return;
    // Read before the switch, since `KeyboardTarget` looks at `typedInto_`. The old target is told
    // after it, so a nested call with the same object returns at once.
    IKeyboardTarget* last = KeyboardTarget();
    typedInto_ = object;
    if (last) last->OnKeyboardLost();
}

std::optional<Rect> Stage::TextInputArea() const {
    if (!typedInto_) return std::nullopt;
    return typedInto_->WorldBox();
}

void Stage::PointerDown(Vec2 position) {
    if (typedInto_ && ObjectAt(position) != typedInto_) GiveKeyboardTo(nullptr);
    pointer_.Down(position);
}

void Stage::KeyDown(Key key) {
    pressedKeys_.push_back(key);
    if (auto* target = KeyboardTarget()) target->OnKey(key);
}

void Stage::TextEntered(std::string_view text) {
    if (auto* target = KeyboardTarget()) target->OnTextEntered(text);
}

void Stage::TextComposed(std::string_view text) {
    if (auto* target = KeyboardTarget()) target->OnTextComposed(text);
}

}  // namespace dwellmix
