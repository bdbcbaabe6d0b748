// Fetches a list of bundles one after another, so that the game never needs the network for them again.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace dwellmix {

class Text;

class DownloadAll : public Component {
public:
    static constexpr float kBarWidth = 834;
    static constexpr float kBarHeight = 60;

    /// A JSON list of bundle names.
    std::string txtLink;
    Ref<Text> txtName;
    Ref<SceneObject> imgProgress;

    /// Shows the panel until the list is through. If all arrive, later runs use stored bundles whatever their versions.
    void DownloadAllAsset();

private:
    Routine IEForceDownBunches(std::vector<std::string> links);

    RoutineHandle running_;
};

}  // namespace dwellmix
