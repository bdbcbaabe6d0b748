#include "progression/tutorial/tutorial_hand.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include <glm/common.hpp>

#include "platform/scene/rig.h"
#include "platform/scene/stage.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

constexpr float kPressSeconds = 0.5F;
constexpr float kThrowSeconds = 1;
constexpr float kSecondsBetweenTaps = 0.5F;
/// How far the glove reaches to the right of its fingertip, and below it.
constexpr Vec2 kReach{140, 170};
/// A little off the middle, so that the finger hides less of what it points at.
constexpr Vec2 kFingerOffset{18, -18};
/// How far into a picture a finger at its corner still points at it.
constexpr float kCornerInset = 0.2F;

/// The glove reaches from the fingertip to its right and down, or the other ways when it is turned over.
Rect GloveAt(Vec2 fingertip, Vec2 turn) {
    const Vec2 far = fingertip + Vec2{kReach.x, -kReach.y} * turn;
    return {glm::min(fingertip, far), glm::max(fingertip, far)};
}

std::vector<Rect> WordsOn(SceneObject& target) {
    std::vector<Rect> words;
    for (Text* text : target.GetAllInChildren<Text>()) {
        if (text->Object().IsActiveInScene() && !text->GetText().empty()) words.push_back(text->ShownBox());
    }
    return words;
}

/// A finger on a button's words hides them: it would rather tap a picture on the button whose middle no word covers,
/// the larger first, than the middle of the button. Where words lie around every such middle, as under and over a
/// reward, a corner of the picture lets the glove reach past them.
std::vector<Vec2> TapPoints(const SceneObject& target, std::span<const Rect> words) {
    std::vector<std::pair<float, Rect>> pictures;
    for (const Image* image : words.empty() ? std::vector<Image*>{} : target.GetAllInChildren<Image>()) {
        const SceneObject& picture = image->Object();
        const Rect box = picture.WorldBox();
        const bool isWorded =
            std::ranges::any_of(words, [&box](const Rect& word) { return word.Contains(box.Centre()); });
        if (&picture != &target && picture.IsActiveInScene() && !isWorded)
            pictures.emplace_back(box.Size().x * box.Size().y, box);
    }
    std::ranges::stable_sort(pictures, std::greater{}, &std::pair<float, Rect>::first);
    std::vector<Vec2> points;
    for (const auto& picture : pictures) points.push_back(picture.second.Centre());
    points.push_back(target.WorldBox().Centre());
    for (const auto& [area, box] : pictures) {
        const Vec2 inset = box.Size() * kCornerInset;
        for (const Vec2 corner : {box.min + inset, box.max - inset, Vec2{box.min.x + inset.x, box.max.y - inset.y},
                                  Vec2{box.max.x - inset.x, box.min.y + inset.y}}) {
            points.push_back(corner);
        }
    }
    return points;
}

}  // namespace

void TutorialHand::Begin() {
    Hide();
    Object().SetActive(true);
    Object().alpha = 1;
    Object().scale = Vec2{1};
}

void TutorialHand::Hide() {
    spot_ = nullptr;
    tween::Kill(Object());
    Object().SetActive(false);
}

bool TutorialHand::IsShown() const {
    return Object().IsActive();
}

void TutorialHand::ShowTap(Vec2 position) {
    Begin();
    PointAt(position);
    StartRoutine(Tap());
}

void TutorialHand::ShowTap(Spot spot) {
    Begin();
    Object().alpha = 0;
    spot_ = std::move(spot);
    StartRoutine(Tap());
}

void TutorialHand::ShowDrag(const Drag& drag) {
    Begin();
    Object().SetPosition(drag.from);
    StartRoutine(DragAlong(drag));
}

void TutorialHand::OnLayout() {
    if (!spot_) return;
    SceneObject* target = spot_();
    Object().alpha = target ? 1 : 0;
    if (!target) return;
    const std::vector<Rect> words = WordsOn(*target);
    PointAt(TapPoints(*target, words), words);
}

Rect TutorialHand::GloveBox() const {
    return GloveAt(Object().Position(), Object().scale);
}

void TutorialHand::PointAt(Vec2 position) {
    const Vec2 positions[] = {position};
    PointAt(positions, {});
}

void TutorialHand::PointAt(std::span<const Vec2> positions, std::span<const Rect> words) {
    const Vec2 room = Stage::Current().ScreenSize() * 0.5F - kReach;
    const std::vector<Rect> kept = keepClear ? keepClear() : std::vector<Rect>{};
    const auto covered = [&](Vec2 position, Vec2 turn) {
        const Rect glove = GloveAt(position + kFingerOffset * turn, turn);
        float area = 0;
        // What holds the very thing pointed at cannot be kept clear of; words under the finger are hidden by it
        // whichever way the hand is turned.
        for (const Rect& box : kept) area += box.Contains(position) ? 0 : glove.OverlapArea(box);
        for (const Rect& box : words) area += glove.OverlapArea(box);
        return area;
    };
    std::optional<std::pair<Vec2, Vec2>> best;
    float least = 0;
    for (const Vec2 position : positions) {
        const Vec2 usual{position.x > room.x ? -1 : 1, position.y < -room.y ? -1 : 1};
        for (const Vec2 turn : {usual, Vec2{-usual.x, usual.y}, Vec2{usual.x, -usual.y}, -usual}) {
            const bool fits = turn == usual || ((turn.x > 0 ? position.x <= room.x : position.x >= -room.x) &&
                                                (turn.y > 0 ? position.y >= -room.y : position.y <= room.y));
            if (!fits) continue;
            const float area = covered(position, turn);
            if (!best || area < least) {
                best = {position, turn};
                least = area;
            }
        }
    }
    const auto [position, turn] = *best;
    Object().scale = turn;
    Object().SetPosition(position + kFingerOffset * turn);
}

void TutorialHand::Play(const char* clip, bool loop) const {
    Object().Get<Rig>()->Play(0, clip, loop);
}

Routine TutorialHand::Tap() {
    while (true) {
        Play("press", false);
        co_await WaitSeconds(kPressSeconds);
        Play("idle", true);
        co_await WaitSeconds(kSecondsBetweenTaps);
    }
}

Routine TutorialHand::DragAlong(Drag drag) {
    co_await WaitFrames();
    for (int cycle = 0; cycle != drag.cycles; ++cycle) {
        Object().SetPosition(drag.from);
        Play("press", false);
        co_await WaitSeconds(kPressSeconds);
        Play("idle", true);
        tween::Move(Object(), drag.to, drag.moveSeconds).SetEase(Ease::InOutSine);
        co_await WaitSeconds(drag.moveSeconds + drag.restSeconds);
        Play("throw", false);
        co_await WaitSeconds(kThrowSeconds);
    }
    Hide();
}

}  // namespace dwellmix
