/*
 * Runs the star prompt and the feedback popup that follows a lower rating. A tap on a star records
 * the choice and reveals one of two continue buttons; five stars lead to the store page, fewer to
 * the feedback popup. The stored rating is what HasRated goes by, with 0 meaning none.
 */
#include "progression/popups/rate_us_controller.h"

#include "foundation/widgets/animated_popup.h"
#include "platform/preferences.h"
#include "platform/scene/instantiate.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "progression/popups/rate_us_layout.h"
#include "progression/popups/support_mail.h"

namespace dwellmix {
namespace {

constexpr std::string_view kRatingKey = "rating";
constexpr float kInvitingAlpha = 0.47F;
constexpr Vec2 kPulse{0.2F};
constexpr float kPulseSeconds = 0.5F;

}  // namespace

void OpenStorePage() {
    platform::OpenUrl(platform::Settings().String("storeUrl"));
}

SceneObject& RateUsController::Spawn(SceneObject& parent) {
    SceneObject& popup = Instantiate(BuildRateUs, parent);
    popup.SetActive(true);
    return popup;
}

bool RateUsController::HasRated() {
    return platform::Prefs().GetInt(kRatingKey) != 0;
}

void RateUsController::OnEnable() {
    currentStar = 0;
    OnShow(PanelType::RateUsController);
    Type1->SetActive(true);
    Type2->SetActive(false);
    continueBtn->SetActive(false);
    continueFeedBackBtn->SetActive(false);
    for (const auto& star : stars) star->SetActive(true);
    stars.back()->alpha = kInvitingAlpha;
    // Loops without end, so the handle is kept for OnClickStar to stop it.
    pulse_ = tween::PunchScale(*stars.back(), kPulse, kPulseSeconds).SetLoops(Tween::kForever);
}

void RateUsController::OnClickStar(int star) {
    currentStar = star;
    // A tap on star 4 leaves positions 0 to 3 active and hides the last one.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < star);
    pulse_.Kill();
    // The pulse may have been stopped in mid-swing, so the size and the alpha are put back by
    // hand.
    stars.back()->scale = Vec2{1};
    stars.back()->alpha = 1;
    continueBtn->SetActive(star == kAllStars);
    continueFeedBackBtn->SetActive(star != kAllStars);
}

void RateUsController::OnClickContinue() {
    if (currentStar == kAllStars) return OnClick5Stars();
    // Stored here because OnClick4Stars does not do it; ratings of 1 to 4 then count as rated too.
    platform::Prefs().SetInt(kRatingKey, currentStar);
    OnClick4Stars();
}

void RateUsController::OnClick5Stars() {
    platform::Prefs().SetInt(kRatingKey, kAllStars);
    OpenStorePage();
    OnHide();
}

void RateUsController::OnClick4Stars() {
    // Goes under the parent, since this popup is discarded right afterwards and would take a child
    // with it.
    FeedbackController::Spawn(*Object().Parent());
    OnHide();
}

void RateUsController::OnHide() {
    BasePanel::OnHide();
    view->Discard();
}

void FeedbackController::Spawn(SceneObject& parent) {
    Instantiate(BuildFeedback, parent).SetActive(true);
}

void FeedbackController::OnClickSendEmail() {
    OpenSupportMail("###");
    Object().Destroy();
}

void FeedbackController::OnClickClose() {
    view->Discard();
}

}  // namespace dwellmix
