/*
 * Takes components through creation, start, updates and destruction. CreateSince creates what is
 * queued and refreshes whether it is live; what becomes live for the first time is started by
 * Settle, which also wakes it into the list that Update walks in order of creation. A component
 * that stops being live stays listed until the next walk drops it. Doomed objects are all told
 * before any is freed.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <limits>

#include "platform/scene/routine_runner.h"
#include "platform/scene/scene_object.h"

namespace dwellmix {
namespace {

void CollectComponents(const SceneObject& object, std::vector<Component*>& components) {
    for (const auto& component : object.Components()) components.push_back(component.get());
    for (const SceneObject* child : object.Children()) CollectComponents(*child, components);
}

}  // namespace

void Lifecycle::CreateSince(std::size_t mark) {
    // OnCreate and OnEnable may queue more components, which form the next batch.
    while (toCreate_.size() > mark) {
        // The batch is copied out because callbacks may grow the queue, and it holds references so
        // that a component freed meanwhile reads as null.
        const std::vector<Ref<Component>> batch(toCreate_.begin() + std::ptrdiff_t(mark), toCreate_.end());
        toCreate_.resize(mark);
        for (Component* component : batch) {
            if (!component) continue;
            if (component->updates_) component->order_ = nextOrder_++;
            component->OnCreate();
            component->created_ = true;
        }
        // A second pass, so the whole batch has had OnCreate before any of it is enabled.
        for (Component* component : batch) {
            if (component) component->RefreshLive();
        }
    }
}

void Lifecycle::Settle() {
    CreateSince(0);
    // Walked by index, since OnStart and the creation after it can add entries.
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component* component = toStart_[i];
        // The mark is set only on a live component and before OnStart, so a second entry is passed
        // over, while a hidden one stays unstarted.
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        Wake(*component);
        component->OnStart();
        CreateSince(0);
    }
    toStart_.clear();
}

void Lifecycle::Wake(Component& component) {
    if (!component.updates_ || component.listed_ || !component.live_ || !component.started_) return;
    component.listed_ = true;
    const Listed listed{component, component.order_};
    const auto byOrder = [](const Listed& a, const Listed& b) { return a.order < b.order; };
    // Update holds positions in the awake list, so nothing may be inserted there during a walk.
    // While order 5 is updating, a woken 8 still runs in this frame, in its place, but a woken 3
    // waits for the next.
    if (!walkingAt_) {
        awake_.insert(std::ranges::upper_bound(awake_, listed, byOrder), listed);
    } else if (listed.order > *walkingAt_) {
        // As it would have been reached in its place.
        wokenAhead_.insert(
            std::upper_bound(wokenAhead_.begin() + std::ptrdiff_t(aheadDone_), wokenAhead_.end(), listed, byOrder),
            listed);
    } else {
        wokenBehind_.push_back(listed);
    }
}

void Lifecycle::UpdateOne(Component& component, const Frame& frame) {
    if (component.tellsRest_) {
        // Asked before OnUpdate, which may move the due time on.
        const Due due = component.UpdateDue();
        component.wasDue_ = due.kind == Wait::Kind::Frames || due.kind == Wait::Kind::EndOfFrame ||
                            RealSecondsUntil({&due, 1}, frame.now, frame.timeScale) <= 0;
    } else {
        component.wasDue_ = true;
    }
    component.OnUpdate(frame.deltaTime);
}

void Lifecycle::UpdateWokenBefore(std::uint64_t order, const Frame& frame) {
    // The entry being updated stays at this index until its update returns, so anything it wakes,
    // being later in order, is inserted behind it.
    for (; aheadDone_ < wokenAhead_.size() && wokenAhead_[aheadDone_].order < order; ++aheadDone_) {
        Listed& listed = wokenAhead_[aheadDone_];
        Component* component = listed.component.Get();
        if (!component) continue;
        if (!component->live_ || !component->started_) {
            component->listed_ = false;
            // Cleared so that the merge after the walk drops this entry; if the component wakes
            // again, it gets a new one.
            listed.component = nullptr;
            continue;
        }
        walkingAt_ = listed.order;
        UpdateOne(*component, frame);
    }
}

void Lifecycle::Update(float deltaTime, const FrameTime& now, float timeScale) {
    // One pass updates, and drops what has been freed or has gone to sleep since the last. What is made meanwhile
    // starts after the frame, and so joins the next walk.
    const Frame frame{deltaTime, now, timeScale};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < awake_.size(); ++i) {
        if (aheadDone_ < wokenAhead_.size()) UpdateWokenBefore(awake_[i].order, frame);
        Listed& listed = awake_[i];
        Component* component = listed.component.Get();
        if (!component) continue;
        if (!component->live_ || !component->started_) {
            component->listed_ = false;
            continue;
        }
        walkingAt_ = listed.order;
        // Survivors move down over dropped entries before the callback runs, and the tail is cut
        // off after the walk.
        if (kept != i) awake_[kept] = std::move(listed);
        ++kept;
        UpdateOne(*component, frame);
    }
    // The highest order lets through everything woken that comes after the last awake component.
    UpdateWokenBefore(std::numeric_limits<std::uint64_t>::max(), frame);
    awake_.resize(kept);
    // The walk is over, so from here Wake inserts into the awake list directly.
    walkingAt_.reset();

    if (wokenAhead_.empty() && wokenBehind_.empty()) return;
    for (std::vector<Listed>* woken : {&wokenAhead_, &wokenBehind_}) {
        for (Listed& listed : *woken) {
            if (listed.component.Get()) awake_.push_back(std::move(listed));
        }
        woken->clear();
    }
    aheadDone_ = 0;
    std::ranges::stable_sort(awake_, {}, &Listed::order);
}

void Lifecycle::AddDues(std::vector<Due>& dues) const {
    if (!toCreate_.empty() || !toStart_.empty() || !toDestroy_.empty()) dues.push_back(Due::NextFrame());
    for (const Listed& listed : awake_) {
        const Component* component = listed.component.Get();
        if (!component || !component->live_ || !component->started_) continue;
        // One that was due at its last update gets another frame; its own due time counts only
        // after an update for which it was not due.
        dues.push_back(component->tellsRest_ && !component->wasDue_ ? component->UpdateDue() : Due::NextFrame());
    }
}

void Lifecycle::DestroyQueued(RoutineRunner& routines) {
    // Everything doomed hears of it before anything is freed, so the callbacks can still reach each other.
    for (std::size_t i = 0; i < toDestroy_.size(); ++i) {
        SceneObject& object = *toDestroy_[i];
        object.SetActive(false);
        std::vector<Component*> components;
        CollectComponents(object, components);
        for (Component* component : components) {
            // Clearing the flag means that a component reached twice, through a doomed child and
            // its doomed parent, hears of it once, and one never created not at all.
            if (std::exchange(component->created_, false)) component->OnDestroy();
        }
    }
    routines.Sweep();
    // The queue is emptied before the first delete, so the loop runs over a list that nothing else
    // can change.
    for (SceneObject* object : std::exchange(toDestroy_, {})) delete object;
}

}  // namespace dwellmix
