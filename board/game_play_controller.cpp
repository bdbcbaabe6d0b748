/*
 * Adds to the shared board what belongs to the home screen: being shown and hidden, and hints that
 * wait for the player's progress. InitGameBoard lets the base set up the board first and only then
 * starts the tutorials, which look for items on it. Spawning an item checks the tutorials again,
 * since one more item can fill the board.
 */
#include "board/game_play_controller.h"

#include "board/board_milestones.h"
#include "board/ports.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/store/data_controller.h"
#include "platform/random.h"

namespace dwellmix {
namespace {

constexpr std::string_view kFirstProducerID = "1_2_4";

}  // namespace

GamePlayController* GamePlayController::Find() {
    // The cast gives null when the board in play is of another class.
    return dynamic_cast<GamePlayController*>(&BoardInPlay());
}

GamePlayController& GamePlayController::Instance() {
    return *Ref(Find());
}

void GamePlayController::OnStart() {
    CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
    BoardController::OnStart();
}

void GamePlayController::InitGameBoard() {
    // The HUD sets this field, so it may still be null here.
    if (goBtnTask) goBtnTask->SetActive(ResourceHelper::IsDoneTask0_1_2());
    BtnInventory->SetActive(ResourceHelper::IsDoneTask0_1_8());
    BoardController::InitGameBoard();
    ShopBadge().CheckNotification();
    RerangeIHChildIndex();
    DoPassvieTutorial();
    CheckPassiveInventoryTutorial();
}

void GamePlayController::HideGameBoard() {
    ReturnDraggedItem();
    goGamePlay->SetActive(false);
    BoardCoach().DeAcvitePassiveTutorial(true);
}

void GamePlayController::RerangeIHChildIndex() const {
    // Each cell goes in front of the one before it, so a full pass leaves them in the order of
    // ItemHolders.
    for (IHolder* cell : ItemHolders) cell->GetTransform().BringToFront();
}

void GamePlayController::CheckCanMerge() {
    if (DataController::Instance().IsDoneTutorial(BoardStep::MergeHints)) BoardController::CheckCanMerge();
}

IItem& GamePlayController::SpawnItemController(ItemRecord record, IHolder& cell, Vec2 position) {
    IItem& item = BoardController::SpawnItemController(std::move(record), cell, position);
    BoardCoach().CheckFirstMergeTutorial();
    CheckPassiveInventoryTutorial();
    return item;
}

void GamePlayController::DoPassvieTutorial() const {
    const auto& data = DataController::Instance();
    if (ResourceHelper::IsDoneTask0_1_4() || !data.IsDoneTutorial(BoardStep::ProducerHand)) return;
    const ItemRecord producer = data.GetRandomIngameItemData(kFirstProducerID);
    // Passes quietly over both gaps: no such record, or a record whose item is not on the board.
    if (IItem* item = producer ? GetItemController(producer->InstanceID) : nullptr) item->DoPassvieTutorial();
}

void GamePlayController::CheckPassiveInventoryTutorial() const {
    if (!ResourceHelper::IsDoneTask0_1_8() || !IsStuck()) return;
    if (!DataController::Instance().CanPutItemInInventory()) return;

    std::vector<Point> spare;
    for (IItem* item : ItemControllers) {
        const ItemRecord record = item->GetIngameItemData();
        // Only free, plain items that no task asks for are suggested for putting away.
        const bool isPlain = record->IsFree() && record->GetItemType() == ItemType::Plain;
        if (isPlain && !item->TaskRequired()) spare.push_back(*record->Point);
    }
    if (spare.empty()) return;
    // Pick needs at least one entry, which the check above ensures.
    const Vec2 from = GetItemHolder(platform::Random().Pick(spare))->GetPosition();
    BoardCoach().DoPassiveInventoryTutorial(from, BtnInventory->Position());
}

}  // namespace dwellmix
