// The scene flattened into what lies over what, which decides both the picture and where the pointer lands.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/scene/draw_list.h"

namespace dwellmix {

class SceneObject;

class SceneView {
public:
    const DrawList& Draw(SceneObject& root);
    /// The topmost object that takes the pointer at a point of the world.
    SceneObject* ObjectAt(SceneObject& root, Vec2 position);
    /// The same at many points in turn, with one look at the scene, until `next` answers false.
    void ObjectsAt(SceneObject& root, std::span<const Vec2> positions,
                   const std::function<bool(std::size_t index, SceneObject* object)>& next);

private:
    /// An object with all that it inherits.
    struct Entry {
        SceneObject* object = nullptr;
        Rect box;
        Transform transform;
        Rect clip;
        float alpha = 1;
        int order = 0;
        int sequence = 0;
    };
    enum class Purpose { Drawing, Pointing };

    void Flatten(SceneObject& root, Purpose purpose);
    /// In the scene as last flattened for pointing.
    SceneObject* TopmostAt(Vec2 position) const;
    void Visit(SceneObject& object, const Entry& parent, Purpose purpose);

    Rect screen_;
    std::vector<Entry> entries_;
    DrawList list_;
};

}  // namespace dwellmix
