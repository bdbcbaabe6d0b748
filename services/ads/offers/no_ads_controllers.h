// The way out of interstitials for those who never paid: a video buys a spell without them, any purchase ends them.
#pragma once

#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/text.h"
#include "progression/ports.h"

namespace dwellmix {

/// Sits on its button, which it shows and hides.
class NoAdsBtnController : public Component, public INoAdsOffer {
public:
    /// Where the panel opens.
    Ref<SceneObject> canvas;

    void Init() override;
    void OnClickShowNoAdsPanel();
    void OnHide() { Object().SetActive(false); }

    void OnCreate() override { Init(); }
};

class NoAdsPanelController : public Component {
public:
    Ref<AnimatedPopup> view;
    Ref<Button> videoButton;
    Ref<Text> spellText;
    Ref<NoAdsBtnController> noAdsBtn;

    void OnClickVideoAds();
    void OnClickBuyNoInterstitialAds();
    void OnClickClose();

    void OnCreate() override;

private:
    Routine StartSpell();
};

}  // namespace dwellmix
