// The overlay of a tutorial step: a dimmer with a spotlight, the guide and her words, the hand, and one tap action.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progression/tutorial/speech_placement.h"
#include "progression/tutorial/tutorial_hand.h"

namespace dwellmix {

class IHolder;
class Text;

class SimpleTutorial : public Component {
public:
    Ref<Text> textMesh;
    /// The soft hole in the dimmer, and the ring of light around it. The dimmer's other parts follow the first.
    Ref<SceneObject> mask1, mask2;
    Ref<TutorialHand> ui_hand;
    /// The guide with her speech bubble, and their parts, which take one of the `SpeechShapes`.
    Ref<SceneObject> speech, guide, bubble, tail;
    /// Raised cells go below the first, and each gets one of the others to stand on.
    Ref<SceneObject> raisedCells, sourcePad, targetPad;

    /// The empty text keeps that of the template.
    void SetUpData(const std::string& text, std::function<void()> onTap = {});
    void SetUpData(const std::string& text, Spot maskPos, std::function<void()> onTap);
    /// Closes the spotlight, and after a moment opens it there, with the hand tapping.
    void SetUpMaskPos(Spot spot);
    /// Only the text, for a spotlight that is placed later.
    void DelayDisplay(const std::string& text);
    void SetUpHandDrag(Vec2 start, Vec2 end);

    /// What the step's words name or are about: the guide, her bubble and the hand keep clear of it, as of the
    /// spotlight.
    void KeepClear(std::vector<Spot> spots);
    /// What is in sight of them now, with the margin that it is kept at.
    std::vector<Rect> KeptClear() const;

    /// Lifts two cells of the board in play over the dimmer, and holds the target's item still, until `Close`.
    void RaiseCells(IHolder& source, IHolder& target);

    /// Runs the tap action and closes. Does nothing while cells are raised.
    void OnClick();
    /// The one way to destroy an overlay: it first hands raised cells back to the board.
    void Close();

    void OnLayout() override;
    /// One of the `SpeechShapes`.
    void TakeShape(std::size_t shape);

private:
    void LowerCells();
    void LayOutSpotlight(const Rect& lit) const;
    void PlaceSpeechBeside(const Rect& subject);

    std::function<void()> callback;
    Spot spot_;
    /// From 0 to 1 as the spotlight opens.
    float openness_ = 0;
    Ref<IHolder> source_, target_;
    std::vector<Spot> keepClear_;
    std::optional<SpeechPlace> placed_;
    /// The screen, and what she stood beside, when she was placed.
    Rect placedOn_, placedBeside_;
};

}  // namespace dwellmix
