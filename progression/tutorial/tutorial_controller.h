// Coaches the player on the home screen: the main tutorial's steps, and the hints that are never saved.
// The steps are in tutorial_controller.cpp, and the hints in tutorial_controller_hints.cpp.
#pragma once

#include "decoration/ports.h"
#include "progression/ports.h"
#include "progression/tutorial/tutorial_runner.h"

namespace dwellmix {

class TutorialController : public TutorialRunner, public IHomeCoach, public IRoomCoach {
public:
    /// Holds the hand and the arrow, which are unseen during a step.
    Ref<SceneObject> hints;
    Ref<TutorialHand> PassiveHand;
    /// Its origin is its tip, and unturned it points down.
    Ref<SceneObject> PassiveArrow;
    /// The first of the steps on the timed-event panel, which a higher floor owns.
    const TutorialStep* eventPanelStep = nullptr;

    // Steps
    bool CheckFirstTutorial() override;
    bool CheckFirstMergeTutorial() override;
    void CheckInventoryTutorial() override;
    void CheckLevelUpTutorial() override;
    void BtnPlayTutorial(const std::string& textKey) override;
    void TutCoreLoop() override;
    void ShowCoreLoopCard(SceneObject& parent) override;
    void DeskCompletedTutorial() override;
    void SellItemTutorial() override;
    void BlueChestTutorial() override;
    void ShowBubbleTutorial(IHolder* cell) override;
    void EndBubbleTutorial() override;
    void ShowTutEvent2() override;

    // Hints
    void SetUpPassivePlayTutorial() override;
    void ActivePassiveArrow(Vec2 position, float rotationZ, bool deActiveOnUpdate) override;
    void DeAcvitePassiveTutorial(bool deActiveArrow) override;
    void SetupPopup(bool open) override;
    void AcvitePassiveHand(Vec2 position, const std::string& instanceID) override;
    /// Also in the room.
    void AcvitePassiveHand(Vec2 position);
    bool IsPassiveHandOn(std::string_view instanceID) const override { return instanceID == InstanceID; }
    void DoPassiveInventoryTutorial(Vec2 from, Vec2 to) override;
    void DoHandAnimation(Vec2 from, Vec2 to);
    void HideHandAnimation();

    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    /// Besides the runner's, when the idle hint is next due.
    Due UpdateDue() const override;

private:
    std::span<const TutorialStep> Chain() const override;
    void OnIdleReport() override;
    SceneObject* WayOn() const override;

    void UpdateIdleHint();
    Routine HintAtInventory(Vec2 from, Vec2 to);

    /// Of the item that the hand points at.
    std::string InstanceID;
    /// Seconds of play at which the idle hint was last armed or checked.
    double timeStamp = 0;
    bool isPassivePlayTut = false;
    bool IsShowPopup = false;
    /// A press anywhere hides the hand and the arrow.
    bool DeActiveOnUpdate = false;
};

}  // namespace dwellmix
