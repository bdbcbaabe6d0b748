/*
 * Both labels write the app version to the `Text` on their own object, one at start and the other
 * at each enabling.
 */
#include "foundation/devtools/version_labels.h"

#include "foundation/store/player_classify_controller.h"
#include "platform/device.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

void VersionDisplay::OnStart() {
    Object().Get<Text>()->SetText("Version " + platform::Device().appVersion);
}

void SHowVersion::OnEnable() {
    std::string text = "Ver " + platform::Device().appVersion;
    // Version 1.4 at level 2 reads "Ver 1.4_2".
    if (ShowPlayerClassifyLevel)
        text += fmt::format("_{}", PlayerClassifyController::Instance().GetPlayerClassifyLevel());
    Object().Get<Text>()->SetText(std::move(text));
}

}  // namespace dwellmix
