#include "progression/tutorial/simple_tutorial.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "board/board_controller.h"
#include "board/holder.h"
#include "board/item.h"
#include "platform/scene/graphic.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/stage.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"
#include "progression/tutorial/speech_placement.h"

namespace dwellmix {
namespace {

constexpr float kMaskDelay = 0.2F;
constexpr float kMaskOpeningSeconds = 0.25F;
constexpr char kMaskTween[] = "mask";
/// Beyond the target, on each side: the ring, the end of the soft edge, and the room that the hand needs.
constexpr float kRingMargin = 30;
constexpr float kLightMargin = 62;
constexpr float kHandMargin = 110;
constexpr float kScreenMargin = 36;
/// Around what the words are about.
constexpr float kClearMargin = 10;
constexpr Vec2 kSmallestTarget{100, 100};
/// Per pixel of words covered, against one for a button: a picture partly hidden still reads, a cut word does not.
constexpr float kWordsWeight = 3;
/// Bigger things are backgrounds, such as a popup's shield.
constexpr float kLargestKeepout = 0.25F;
/// The guide stays where she stands while she covers less than this much more than she would elsewhere.
constexpr float kSteadiness = 2500;
/// What she points at has only pulsed, as a counter does when a reward lands in it, while it is off by no more.
constexpr float kPulse = 24;

Rect Grown(const Rect& box, float margin) {
    return {box.min - Vec2{margin}, box.max + Vec2{margin}};
}

Rect Spanning(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// Its box less what the clips of the objects above it hide, as a scrolled list hides the rows beyond its ends; none
/// where they hide it all. `isDrawn`: of a picture, only what it draws, as a piece of furniture's box has a margin of
/// nothing.
std::optional<Rect> ShownPart(const SceneObject& object, bool isDrawn = false) {
    const Image* picture = isDrawn ? object.Get<Image>() : nullptr;
    Rect shown = picture ? picture->DrawnBox() : object.WorldBox();
    for (const SceneObject* at = &object; at->Parent() && !at->sortingOrder; at = at->Parent()) {
        if (!at->Parent()->clipsChildren) continue;
        const Rect clip = at->Parent()->WorldBox();
        if (!clip.Overlaps(shown)) return std::nullopt;
        shown = shown.Intersection(clip);
    }
    return shown;
}

}  // namespace

void SimpleTutorial::SetUpData(const std::string& text, std::function<void()> onTap) {
    if (!text.empty()) textMesh->SetText(text);
    speech->SetActive(!textMesh->GetText().empty());
    callback = std::move(onTap);
}

void SimpleTutorial::SetUpData(const std::string& text, Spot maskPos, std::function<void()> onTap) {
    SetUpData(text, std::move(onTap));
    SetUpMaskPos(std::move(maskPos));
}

void SimpleTutorial::DelayDisplay(const std::string& text) {
    SetUpData(text, {}, callback);
}

void SimpleTutorial::KeepClear(std::vector<Spot> spots) {
    keepClear_ = std::move(spots);
    ui_hand->keepClear = [this] { return KeptClear(); };
}

std::vector<Rect> SimpleTutorial::KeptClear() const {
    std::vector<Rect> boxes;
    for (const Spot& spot : keepClear_) {
        const SceneObject* object = spot ? spot() : nullptr;
        if (!object || !object->IsActiveInScene()) continue;
        if (const auto shown = ShownPart(*object, true)) boxes.push_back(Grown(*shown, kClearMargin));
    }
    return boxes;
}

void SimpleTutorial::SetUpMaskPos(Spot spot) {
    spot_ = std::move(spot);
    openness_ = 0;
    tween::Kill(Object(), kMaskTween);
    tween::Value(Object(), 0, 1, kMaskOpeningSeconds, [this](float share) { openness_ = share; })
        .SetDelay(kMaskDelay)
        .SetId(kMaskTween);
    spot_ ? ui_hand->ShowTap(spot_) : ui_hand->Hide();
}

void SimpleTutorial::SetUpHandDrag(Vec2 start, Vec2 end) {
    ui_hand->ShowDrag({start, end});
}

void SimpleTutorial::RaiseCells(IHolder& source, IHolder& target) {
    source_ = source;
    target_ = target;
    for (auto [cell, pad] : {std::pair{&source, sourcePad}, std::pair{&target, targetPad}}) {
        cell->GetTransform().SetParent(*raisedCells);
        pad->SetActive(true);
        pad->SetPosition(cell->GetPosition());
        if (IItem* item = cell->GetIItem()) {
            item->SetIgnoreByTutorial(cell == &target);
            item->DOCanMergeAnimation();
        }
    }
}

void SimpleTutorial::LowerCells() {
    if (!source_) return;
    const auto& board = BoardController::InPlay();
    // An item in the hand hangs beside the raised cells.
    if (board.CurrentMoveItem) board.CurrentMoveItem->DoResetLocalPosition();
    for (IHolder* cell : {std::exchange(source_, nullptr), std::exchange(target_, nullptr)}) {
        cell->GetTransform().SetParent(*board.itemHoldersContain);
        if (IItem* item = cell->GetIItem()) {
            item->SetIgnoreByTutorial(false);
            item->KillCanMergeAnimation();
        }
    }
    for (IHolder* cell : board.ItemHolders) cell->GetTransform().BringToFront();
}

void SimpleTutorial::OnClick() {
    if (source_) return;
    if (const auto action = std::exchange(callback, nullptr)) action();
    Close();
}

void SimpleTutorial::Close() {
    LowerCells();
    Object().Destroy();
}

void SimpleTutorial::OnLayout() {
    const SceneObject* target = spot_ ? spot_() : nullptr;
    mask2->SetActive(target && openness_ > 0);
    if (target) {
        const Rect box = target->WorldBox();
        const Rect lit = Spanning(box, Rect::Around(box.Centre(), kSmallestTarget));
        LayOutSpotlight(lit);
        PlaceSpeechBeside(lit);
        return;
    }
    mask1->place = {};
    if (source_) return PlaceSpeechBeside(Spanning(sourcePad->WorldBox(), targetPad->WorldBox()));
    const std::vector<Rect> kept = KeptClear();
    if (kept.empty()) return;
    Rect all = kept.front();
    for (const Rect& box : kept) all = Spanning(all, box);
    // As large as a spotlight would be, so that she need not move when one opens there.
    PlaceSpeechBeside(Spanning(all, Rect::Around(all.Centre(), kSmallestTarget)));
}

void SimpleTutorial::LayOutSpotlight(const Rect& lit) const {
    mask1->place = {lit.Centre(), Grown(lit, kLightMargin).Size() * openness_};
    mask2->place = {lit.Centre(), Grown(lit, kRingMargin).Size() * openness_};
}

void SimpleTutorial::PlaceSpeechBeside(const Rect& subject) {
    const Rect screen = Grown(Object().WorldBox(), -kScreenMargin);
    // The subject with the hand that points at it, and what the words name, must stay in view; the rest of the
    // interface had better.
    const Rect pointedAt = Grown(subject, kHandMargin);
    std::vector<Keepout> keepouts{{pointedAt, kMustStayClear, true}};
    for (const Rect& box : KeptClear()) keepouts.push_back({box, kMustStayClear});
    const float largest = screen.Size().x * screen.Size().y * kLargestKeepout;
    // What is out of sight, as the far rows of a long list are, costs nothing to cover, and only slows the search.
    const Rect window = Object().WorldBox();
    const auto keepOut = [&](const SceneObject& object, float weight) {
        if (!object.IsActiveInScene() || object.IsBelow(Object())) return;
        const Rect box = object.WorldBox();
        const auto shown = ShownPart(object);
        if (shown && window.Overlaps(*shown) && box.Size().x * box.Size().y < largest) {
            keepouts.push_back({*shown, weight});
        }
    };
    SceneObject& root = Stage::Current().Root();
    for (const Button* button : root.GetAllInChildren<Button>()) {
        // A bare touch area, such as a piece of furniture's, is the picture beneath it and not a button to read.
        if (button->Object().GetInChildren<Graphic>()) keepOut(button->Object(), 1);
    }
    for (const Text* text : root.GetAllInChildren<Text>()) keepOut(text->Object(), kWordsWeight);

    // In a window of another size, or beside a subject that has moved, she stands afresh.
    const auto isNear = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2{kPulse})); };
    if (screen != placedOn_ || !isNear(pointedAt.min, placedBeside_.min) || !isNear(pointedAt.max, placedBeside_.max)) {
        placed_.reset();
        placedBeside_ = pointedAt;
    }
    placedOn_ = screen;
    placed_ = PlaceSpeech(pointedAt, keepouts, screen, placed_ ? &*placed_ : nullptr, kSteadiness);
    TakeShape(placed_->shape);
    speech->SetPosition(placed_->centre);
}

void SimpleTutorial::TakeShape(std::size_t index) {
    const SpeechShape& shape = SpeechShapes()[index];
    const float side = shape.isMirrored ? -1 : 1;
    speech->place.size = shape.size;
    guide->place = {shape.guide.Centre(), shape.guide.Size()};
    guide->scale.x = side;
    bubble->place = {shape.bubble.Centre(), shape.bubble.Size()};
    if (shape.isSideBySide) {
        tail->place = {{-17 * side, 30}, tail->place.size, shape.isMirrored ? anchor::Right : anchor::Left};
        tail->rotation = 90 * side;
    } else {
        tail->place = {{40 * side, 17}, tail->place.size, anchor::Top};
        tail->rotation = 0;
    }
    tail->scale.x = side;
}

}  // namespace dwellmix
