// An animated picture as a bundle holds it, in "<name>.rig.json": sprites on bones, and clips that move the bones.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"
#include "platform/scene/clip.h"

namespace dwellmix {

class IBundle;

struct RigData {
    struct Bone {
        std::string name;
        /// An earlier bone; empty for the root.
        std::string parent;
        Sprite sprite;
        Vec2 position{0};
        Vec2 pivot{0.5F};
        float rotation = 0;
        float scale = 1;
        float alpha = 1;
    };

    std::string name;
    /// Among siblings, in drawing order.
    std::vector<Bone> bones;
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips;
};

/// Null when the bundle has no such rig, or a malformed one, which is logged.
std::shared_ptr<const RigData> LoadRig(const IBundle& bundle, std::string_view name);

}  // namespace dwellmix
