// The merge board of the home screen, which takes turns with the room and hints at what a beginner might do.
#pragma once

#include "board/board_controller.h"

namespace dwellmix {

class InventoryPanelController;

class GamePlayController : public BoardController {
public:
    /// There must be one.
    static GamePlayController& Instance();
    /// Null outside the home screen.
    static GamePlayController* Find();

    Ref<SceneObject> BtnInventory;
    Ref<dwellmix::InventoryPanelController> InventoryPanelController;
    /// These two are the HUD's, which sets them.
    Ref<SceneObject> BtnBack;
    Ref<SceneObject> goBtnTask;

    /// Shows the board. `InitInGameData` comes first.
    void InitGameBoard() override;
    void HideGameBoard();
    /// Has the cells drawn in their own order again, as after a tutorial has borrowed some.
    void RerangeIHChildIndex() const;

    /// Points the hand at the first producer.
    void DoPassvieTutorial() const;
    /// On a full board with nothing to merge, shows how to put an item away.
    void CheckPassiveInventoryTutorial() const;
    bool CheckShowPassiveInventory() const { return IsInGamePlay() && IsStuck(); }

    bool IsMainBoard() const override { return true; }
    bool IsInGamePlay() const override { return goGamePlay->IsActive(); }
    void CheckCanMerge() override;
    using BoardController::SpawnItemController;
    IItem& SpawnItemController(ItemRecord record, IHolder& cell, Vec2 position) override;

    void OnStart() override;

private:
    /// Full, and with no pair to hint at.
    bool IsStuck() const { return !icCanMerge1 && std::ssize(ItemControllers) == kBoardCells; }
};

}  // namespace dwellmix
