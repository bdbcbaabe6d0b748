// The five-star prompt, which sends happy players to the store page and asks the others what went wrong.
#pragma once

#include <vector>

#include "foundation/widgets/base_panel.h"
#include "platform/scene/tween.h"

namespace dwellmix {

class AnimatedPopup;

/// The game's page in the store: the setting "storeUrl".
void OpenStorePage();

class RateUsController : public BasePanel {
public:
    static constexpr int kAllStars = 5;

    Ref<AnimatedPopup> view;
    std::vector<Ref<SceneObject>> stars;
    Ref<SceneObject> continueBtn;
    Ref<SceneObject> continueFeedBackBtn;
    /// The row of stars, with which it opens, and the form with two buttons in its place.
    Ref<SceneObject> Type1;
    Ref<SceneObject> Type2;

    static SceneObject& Spawn(SceneObject& parent);
    static bool HasRated();

    /// `star` counts from 1.
    void OnClickStar(int star);
    void OnClickContinue();
    void OnClick5Stars();
    /// Stores no rating, so the prompt may come again.
    void OnClick4Stars();
    void OnClickClose() { OnHide(); }
    void OnHide() override;

    void OnEnable() override;

private:
    int currentStar = 0;
    Tween pulse_;
};

class FeedbackController : public Component {
public:
    Ref<AnimatedPopup> view;

    static void Spawn(SceneObject& parent);

    void OnClickSendEmail();
    void OnClickClose();
};

}  // namespace dwellmix
