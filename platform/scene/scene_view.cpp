/*
 * Flattens the tree into a list ordered from back to front, then walks it forwards to draw or
 * backwards to find what a point hits. `Visit` carries box, transform, clip, alpha and order down
 * from parent to child in an `Entry`. Drawing and pointing select different objects but share
 * `entries_`, so the list must be flattened anew for each purpose.
 */
#include "platform/scene/scene_view.h"

#include <algorithm>

#include "platform/scene/graphic.h"

namespace dwellmix {

const DrawList& SceneView::Draw(SceneObject& root) {
    Flatten(root, Purpose::Drawing);
    list_.screenSize = screen_.Size();
    list_.commands.clear();
    for (const Entry& entry : entries_) {
        Graphic& graphic = *entry.object->GetGraphic();
        const Colour tint = graphic.tint.WithAlpha(graphic.tint.a * entry.alpha);
        graphic.Draw({.box = entry.box, .transform = entry.transform, .clip = entry.clip, .tint = tint},
                     list_.commands);
    }
    return list_;
}

SceneObject* SceneView::ObjectAt(SceneObject& root, Vec2 position) {
    Flatten(root, Purpose::Pointing);
    return TopmostAt(position);
}

void SceneView::ObjectsAt(SceneObject& root, std::span<const Vec2> positions,
                          const std::function<bool(std::size_t index, SceneObject* object)>& next) {
    Flatten(root, Purpose::Pointing);
    for (std::size_t index = 0; index < positions.size() && next(index, TopmostAt(positions[index])); ++index) continue;
}

SceneObject* SceneView::TopmostAt(Vec2 position) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        const auto inverse = entry->transform.Inverse();
        const Vec2 size = entry->box.Size();
        // The clip is tested in world coordinates, the box in local ones. Skipping empty boxes
        // also keeps the division below from dividing by zero.
        if (!inverse || !entry->clip.Contains(position) || size.x <= 0 || size.y <= 0) continue;
        const Vec2 local = inverse->Apply(position);
        if (!entry->box.Contains(local)) continue;
        const Graphic* graphic = entry->object->GetGraphic();
        // The graphic is asked at a fraction of the box: local x 30 in a box from 10 to 50 gives
        // 0.5. Where it is not solid, the search goes on to what lies beneath.
        if (!graphic || graphic->IsSolidAt((local - entry->box.min) / size)) return entry->object;
    }
    return nullptr;
}

void SceneView::Flatten(SceneObject& root, Purpose purpose) {
    screen_ = root.Box();
    entries_.clear();
    Visit(root, {.clip = screen_}, purpose);
    // The sequence breaks ties in tree order, as the sort does not promise to keep equals in
    // place.
    const auto rank = [](const Entry& entry) { return std::pair(entry.order, entry.sequence); };
    if (!std::ranges::is_sorted(entries_, {}, rank)) std::ranges::sort(entries_, {}, rank);
}

void SceneView::Visit(SceneObject& object, const Entry& parent, Purpose purpose) {
    const bool drawing = purpose == Purpose::Drawing;
    if (!object.IsActive() || object.IsDestroyed()) return;
    // A branch in which nothing takes the pointer adds nothing to what the pointer can land on.
    if (drawing ? object.alpha <= 0 : object.ignoresPointer || !object.BranchTakesPointer()) return;

    const Vec2 position = object.place.AnchorIn(parent.box) + object.place.at;
    // An object's own sorting order replaces the inherited one and resets the clip to the screen;
    // its children inherit both. Alphas multiply, so 0.5 within 0.5 gives 0.25.
    Entry entry{.object = &object,
                .box = object.place.BoxIn(parent.box),
                .transform = parent.transform * Transform::From(position, object.rotation, object.scale),
                .clip = object.sortingOrder ? screen_ : parent.clip,
                .alpha = parent.alpha * std::min(object.alpha, 1.0F),
                .order = object.sortingOrder.value_or(parent.order),
                .sequence = int(entries_.size())};
    const Graphic* graphic = object.GetGraphic();
    // An object left out of the list still passes its entry on to its children.
    if (drawing ? graphic && graphic->tint.a > 0 : object.TakesPointer()) {
        entries_.push_back(entry);
    }

    // Narrowed after the entry is stored, so an object's own clip cuts its children but not
    // itself.
    if (object.clipsChildren) entry.clip = entry.clip.Intersection(entry.transform.Apply(entry.box));
    for (SceneObject* child : object.Children()) Visit(*child, entry, purpose);
}

}  // namespace dwellmix
