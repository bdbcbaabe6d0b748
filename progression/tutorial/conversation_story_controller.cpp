/*
 * Plays a list of text keys one line at a time, with a portrait for each. StartLine begins a
 * reveal, the reveal's signal ends it in OnLineRevealed, and a tap either cuts the reveal short or
 * moves to the next line. The last tap runs the callback and removes the story.
 */
#include "progression/tutorial/conversation_story_controller.h"

#include <algorithm>
#include <utility>

#include "foundation/widgets/vertex_reveal_animation.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

VertexRevealAnimation& ConversationStoryController::Reveal() const {
    return *txtDisplayText->Object().Get<VertexRevealAnimation>();
}

void ConversationStoryController::OnCreate() {
    Reveal().OnCompleteAnimationFadeIn.Connect(*this, &ConversationStoryController::OnLineRevealed);
}

void ConversationStoryController::SetUpData(std::vector<std::string> texts, std::function<void()> onEnd) {
    CurrentText = std::move(texts);
    callBack = std::move(onEnd);
    CurrentIndex = 0;
    StartLine();
}

void ConversationStoryController::StartLine() {
    isShowingText = true;
    nextBtn->SetActive(false);
    txtDisplayText->SetKey(CurrentText.at(CurrentIndex));
    // With two portraits, three lines show portraits 0, 1 and 1. At least one portrait is needed.
    imgChar->sprite = imgChars.at(std::min(CurrentIndex, imgChars.size() - 1));
    Reveal().StartAnimateVertexFadeInColors();
}

void ConversationStoryController::OnLineRevealed() {
    isShowingText = false;
    nextBtn->SetActive(true);
}

void ConversationStoryController::OnSkipText() {
    if (isShowingText) return Reveal().StopAnimateVertexFadeInColors();
    if (CurrentIndex + 1 == CurrentText.size()) return OnBtnSkipClick();
    ++CurrentIndex;
    StartLine();
}

void ConversationStoryController::OnBtnSkipClick() {
    // Emptied before the call, so the callback runs once even if it leads back here.
    if (const auto onEnd = std::exchange(callBack, nullptr)) onEnd();
    Object().Destroy();
}

}  // namespace dwellmix
