// The pair of curtains behind which the scene changes. They start closed, and stop the pointer while they are shown.
#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace dwellmix {

class Curtains : public Component {
public:
    /// The left half, then the right. Each has its pivot at the foot of its inner edge.
    std::vector<Ref<SceneObject>> curtains;
    /// Anchored at the top.
    Ref<SceneObject> valance;

    /// Shows them, and has them shut within half a second.
    void Close();
    /// They stay shut for a moment, and are out of sight within a second at speed 1. The owner then hides the object.
    void Open(float speed = 1);

    void OnLayout() override;

private:
    float openness_ = 0;
};

}  // namespace dwellmix
