// A story that the guide tells line by line, each with a portrait and revealed letter by letter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/scene/component.h"

namespace dwellmix {

class Image;
class Text;
class VertexRevealAnimation;

class ConversationStoryController : public Component {
public:
    /// Its object has a `VertexRevealAnimation`.
    Ref<Text> txtDisplayText;
    Ref<SceneObject> nextBtn;
    /// One a line; the last also serves any further lines.
    std::vector<Sprite> imgChars;
    Ref<Image> imgChar;

    /// `texts` are keys, at least one. After `onEnd` the story destroys its object.
    void SetUpData(std::vector<std::string> texts, std::function<void()> onEnd);
    /// Completes the line that is being revealed, or else goes on.
    void OnSkipText();
    void OnBtnSkipClick();

    void OnCreate() override;

private:
    VertexRevealAnimation& Reveal() const;
    void StartLine();
    void OnLineRevealed();

    std::vector<std::string> CurrentText;
    std::size_t CurrentIndex = 0;
    bool isShowingText = false;
    std::function<void()> callBack;
};

}  // namespace dwellmix
