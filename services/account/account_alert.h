// A dialog in which the player chooses between the save on this device and the one in the cloud. Nothing opens it:
// `CloudSaveWins` makes that choice.
#pragma once

#include <array>

#include "foundation/records/game_data.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/text.h"
#include "platform/scene/widgets/toggle.h"

namespace dwellmix {

class AccountAlert : public Component {
public:
    static AccountAlert& Spawn(const GameData& local, const GameData& cloud);

    Ref<AnimatedPopup> view;
    Ref<Text> localGold, localRuby, localLevel;
    Ref<Text> remoteGold, remoteRuby, remoteLevel;
    /// This device's, then the cloud's.
    std::array<Ref<Toggle>, 2> toogles;
    Ref<Button> continueBtn;

    void OnStart() override { AllowContinue(false); }
    void OnClickToggle(bool isCloud);
    void OnClickContinue();
    void OnClickClose();

private:
    void AllowContinue(bool allowed);
};

}  // namespace dwellmix
