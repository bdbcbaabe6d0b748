// Plays the rows of a tutorial: a chain of steps in order, and single steps that other screens ask for.
#pragma once

#include <deque>
#include <optional>
#include <span>

#include "board/ports.h"
#include "progression/tutorial/tutorial_hand.h"
#include "progression/tutorial/tutorial_step.h"

namespace dwellmix {

/// There is never more than one overlay. Whatever is asked for while a step is under way, its own tap action included,
/// waits until that step has ended, and is judged again then.
class TutorialRunner : public Component, public IBoardCoach {
public:
    Ref<SceneObject> CanvasContain;
    /// Between steps it points the way to the next one, without stopping the player.
    Ref<TutorialHand> guidingHand;

    void ReCheckMergeTut() override;

    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    /// While a merge step shows, or a refused drop waits for room or energy.
    Due UpdateDue() const override;

protected:
    /// Shows the first step of the chain that is due. Answers whether a step is under way now.
    bool RunChain();
    /// Shows the step if it is due, and answers whether it was.
    bool Offer(const TutorialStep& step);
    /// Takes the step off the screen unfinished, if it is the one under way.
    void Withdraw(const TutorialStep& step);
    bool IsBusy() const { return current_.has_value(); }

    virtual std::span<const TutorialStep> Chain() const = 0;
    /// The board has reported while no step waited for it.
    virtual void OnIdleReport() {}
    /// For `guidingHand`; null when there is nowhere to lead the player.
    virtual SceneObject* WayOn() const;

    /// The lesson of the last step shown that names one; empty once the board has ended it.
    std::string CurrentTut;

private:
    /// Saves a step that turns out to be moot.
    bool IsDue(const TutorialStep& step);
    void Begin(const TutorialStep& step);
    void Show();
    void ShowOverlay(const TutorialStep& step);
    /// Keeps the pointer from the overlay while it fades in.
    void Reveal(float lull);
    void OnTapped();
    void Dismiss();
    void GoOn();

    Ref<SceneObject> goTut;
    /// The step on screen, or about to be.
    std::optional<TutorialStep> current_;
    /// The step that the board's next report ends, which may outlast its overlay.
    std::optional<TutorialStep> awaited_;
    std::deque<TutorialStep> waiting_;
    std::vector<std::string> shownThisRun_;
    bool isChainWaiting_ = false;
    bool isInTap_ = false;
    long long dismissedInFrame_ = -1;
};

}  // namespace dwellmix
