// The scene flattened into what lies over what, which decides both the picture and where the pointer lands.
#pragma once

#include <vector>

#include "platform/scene/draw_list.h"

namespace dwellmix {

class SceneObject;

class SceneView {
public:
    const DrawList& Draw(SceneObject& root);
    /// The topmost object that takes the pointer at a point of the world.
    SceneObject* ObjectAt(SceneObject& root, Vec2 position);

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
    void Visit(SceneObject& object, const Entry& parent, Purpose purpose);

    Rect screen_;
    std::vector<Entry> entries_;
    DrawList list_;
};

}  // namespace dwellmix
