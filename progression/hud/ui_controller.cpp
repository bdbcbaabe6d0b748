/*
 * Runs the home screen: it waits for the room to load, fills the HUD, and changes between the room
 * and the board behind the curtains. A change calls ShowRideau, AfterCovering and HideRideau in a
 * row; none of them blocks, so their delays have to fit together. Once the curtains are open,
 * either the finished task's follow-up or the pending offers appear.
 */
#include "progression/hud/ui_controller.h"

#include "board/game_play_controller.h"
#include "decoration/deco_controller.h"
#include "decoration/gift/welcome_layout.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/records/task_milestones.h"
#include "foundation/startup/tip_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/stored_progress.h"
#include "platform/scene/widgets/image.h"
#include "progression/hud/curtains.h"
#include "progression/level/panel_level_controller.h"
#include "progression/ports.h"
#include "progression/rewards/reward_panel_controller.h"
#include "progression/tasks/task_panel_controller.h"

namespace dwellmix {
namespace {

constexpr float kStartDelay = 0.1F;
constexpr float kCurtainsShutSeconds = 0.5F;
// Curtains::Open needs 0.25 s of hold and 0.65 s of movement, 0.9 s in all, so the object is
// hidden only after they are out of sight.
constexpr float kCurtainsOpeningSeconds = 1;
constexpr Vec2 kLevelArrowOffset{0, -0.3F * kWorldUnit};
/// At these levels an arrow reminds the player where a level-up is claimed.
constexpr int kRemindedLevels[] = {2, 3};

DataController& Data() {
    return DataController::Instance();
}

/// The room whose gift is owed, whichever room could be shown.
RoomId RoomOfGiftOwed() {
    // Without a task on record for the gift, the room on show stands in.
    const GameTask* owed = Data().GetGameTaskData(Data().GetGameData().RoomGiftOwed);
    return owed ? owed->OpenedRoom() : DecoController::Instance()->CurrentRoom();
}

// Also false while there is no decoration controller.
bool IsChangingFurniture() {
    return DecoController::Instance() && DecoController::Instance()->isChangingFurniture;
}

void PlayTransitionSound() {
    AudioController::Instance().PlaySoundGamePlay("sfx_transition");
}

}  // namespace

void UIController::OnCreate() {
    Data().TaskMarkedDone.Connect(*this, &UIController::OnTaskMarkedDone);
    Data().TaskFinished.Connect(*this, &UIController::OnTaskFinished);
}

void UIController::OnStart() {
    StartRoutine(WaitForRoom());
}

// Polls once a frame after the first delay. The decoration controller must exist by then, as it is
// used without a test.
Routine UIController::WaitForRoom() {
    co_await WaitSeconds(kStartDelay);
    while (!DecoController::Instance()->IsFinishLoadRoom) co_await WaitFrames();
    SetUpUI();
    HomeAccount().CheckSilentLogin();
}

void UIController::SetUpUI() {
    SetUpCounters();
    DoneTask = nullptr;
    HomeShop().SetUpShopButton();
    ShowAllMainMenuUI(false);
    ShopBadge().CheckNotification();
    TaskPanelController->SetUpData();
    CheckLoginNoti();
    SetUpBtnEvent();
    CountDownEndSSEvent();
    // The curtains close at the first tap on Play.
    DecodeAhead(sgRideau->Object());
}

void UIController::ShowAllMainMenuUI(bool ignoreTopMenu) {
    if (!ignoreTopMenu) ShowTopMenu();
    // The top bar may return while furniture is being changed, but the room's menus stay away.
    // HideAllMainMenuUI differs: it then leaves the top bar alone too.
    if (IsChangingFurniture()) return;
    for (const MenuGroup* group : RoomMenus()) group->Show();
}

void UIController::HideAllMainMenuUI(bool ignoreTopMenu) {
    if (IsChangingFurniture()) return;
    if (!ignoreTopMenu) HideTopMenu();
    for (const MenuGroup* group : RoomMenus()) group->Hide();
}

void UIController::OnBtnPlayClick() {
    // Play is ignored while the FirstTask milestone is done but task 0_1_1 is not.
    const bool firstTaskWaits = !ResourceHelper::IsDoneTask0_1_1() && Data().IsFADoneTask(Milestone::FirstTask);
    if (isClick || firstTaskWaits) return;
    // Play and Back share this flag. It is cleared only inside the swap, so neither button can
    // start a second change while one is running.
    isClick = true;
    HideAllMainMenuUI(false);
    ShowRideau(true);
    // While the curtains close, so that the frame in which they part makes the board's textures only.
    DecodeAhead(*GamePlayController::Instance().goGamePlay);
    AfterCovering([this] {
        DecoController::Instance()->ActiveRoom(false);
        auto& board = GamePlayController::Instance();
        // The board gets its data before it is built from it.
        board.InitInGameData(Data().ShareGameData());
        board.InitGameBoard();
        // Brings back the top bar, which was hidden together with the room's menus.
        ShowTopMenu();
        Ads().ShowInterstitial(InterstitialKind::ToMerge);
        isClick = false;
    });
    // Called at once and not from within the swap; the waits in OpenCurtains keep the curtains
    // shut until the swap is done.
    HideRideau();
}

void UIController::OnBtnBack2DecorClick() {
    // Tests and sets the flag in one step, so a second tap returns here.
    if (std::exchange(isClick, true)) return;
    ActiveBlock(true);
    ShowRideau(true);
    AfterCovering([this] {
        DecoController::Instance()->ActiveRoom(true);
        GamePlayController::Instance().HideGameBoard();
        ShowAllMainMenuUI(false);
        ActiveBlock(false);
        isClick = false;
        Port<INoAdsOffer>::Get().Init();
    });
    HideRideau();
}

void UIController::AfterCovering(std::function<void()> swap) {
    // Falls between the end of the closing at 0.42 s and the first movement of the opening, 0.5 s
    // of waiting plus 0.25 s of hold, at 0.75 s. Changing any of these delays can let the swap be
    // seen.
    constexpr float kSwapDelay = 0.7F;
    tween::Delay(Object(), kSwapDelay, std::move(swap)).SetRealTime();
}

// A short change closes the curtains, and a long one puts up the loading screen with a fresh tip.
// HideRideau ends both.
void UIController::ShowRideau(bool isShortLoading) {
    // An opening that is still under way would uncover this change too early.
    opening_.Stop();
    if (isShortLoading) {
        PlayTransitionSound();
        sgRideau->Close();
    } else {
        longLoading->SetActive(true);
        longLoading->GetInChildren<TipController>()->InitTip();
    }
}

void UIController::HideRideau() {
    PlayTransitionSound();
    Port<IFreeVideos>::Get().CheckEnableButton();
    // The design button leaves with the room that it is in.
    TaskPanelController->DisplayDesignBtn();
    // Replaces an opening that is already waiting, so that OnCurtainsOpened does not run twice for
    // one change.
    opening_.Stop();
    opening_ = StartRoutine(OpenCurtains());
}

Routine UIController::OpenCurtains() {
    co_await WaitSeconds(kCurtainsShutSeconds);
    sgRideau->Open();
    co_await WaitSeconds(kCurtainsOpeningSeconds);
    sgRideau->Object().SetActive(false);
    // Both covers are turned off, whichever was used, so this routine need not know how the change
    // began.
    longLoading->SetActive(false);
    OnCurtainsOpened();
}

void UIController::OnCurtainsOpened() {
    auto& deco = *DecoController::Instance();
    // Taking the request also clears it, so the next opening does not repeat the follow-up.
    switch (std::exchange(deco.CallbackAction, RoomCallback::None)) {
        // Offers come only when no task follow-up is due; otherwise they wait for a later opening.
        case RoomCallback::None: return MakePendingOffers();
        case RoomCallback::FinishTask: return DoFinishTask();
        case RoomCallback::FinishTask_NewRoom:
            return Instantiate(BuildNewRoomPanel, Object()).SetUpData(RoomOfGiftOwed().Text());
        case RoomCallback::FinishTask_NewApartment:
            return Instantiate(BuildNewApartment, Object()).ShowNewApartment(RoomOfGiftOwed().house);
    }
}

void UIController::MakePendingOffers() {
    // A tutorial that starts here takes the turn, and the offers below wait for another opening.
    // The second is asked only if the first does not start.
    if (HomeCoach().CheckFirstTutorial() || HomeCoach().CheckFirstMergeTutorial()) return;
    const KeyValues& owed = Data().GetGameData().RewardsOwed;
    // The panel gets a copy, as ShowReward takes its argument by value. With the panel already
    // open, the debt stays on record for a later opening.
    if (!owed.empty() && !RewardPanelController->IsOpen()) ShowReward(owed, false);
    if (!Data().GetGameData().hasClaimLoginReward && StoredLoginType() == LoginType::Facebook) {
        HomeAccount().ShowLoginReward(Object());
    }
    // The flag limits the starter pack to one showing for as long as it stays set.
    if (!IsShowStarterPack && ResourceHelper::IsDoneTask0_1_9()) {
        IsShowStarterPack = true;
        HomeShop().ShowStarterPack();
    }
}

void UIController::ShowShop(ShopPage PanelIndex) {
    if (HomeShop().CanShowShop()) HomeShop().OnShow(PanelIndex);
}

void UIController::OnBtnShopInGamePlayClick() {
    HomeShop().OnShowShopIngame();
}

void UIController::ShowBuyEnergy() {
    // Does nothing while the shop is open, so the popup cannot come up over it.
    if (!HomeShop().IsShopOpen()) UIMainController::ShowBuyEnergy();
}

void UIController::ShowReward(KeyValues rewards, bool immediatelyClaimed) {
    RewardPanelController->OnShow(std::move(rewards), immediatelyClaimed);
}

void UIController::OnBtnLevelCLick() {
    if (CanOpenLevelPanel()) PanelLevelController->OnShow();
}

bool UIController::CanOpenLevelPanel() const {
    return !HomeShop().IsShopOpen() && ResourceHelper::IsDoneTask0_1_2();
}

void UIController::OnLevelUpReady() {
    if (!Contains(kRemindedLevels, Data().Level())) return;
    HomeCoach().ActivePassiveArrow(goExp->Position() + kLevelArrowOffset, -180, true);
}

void UIController::SetUpDataTaskPanelController() {
    TaskPanelController->SetUpData();
}

void UIController::OnChangeFurnitureDesignBtn(bool active) {
    TaskPanelController->OnChangeFurnitureDesignBtn(active);
}

void UIController::OnOpenRateUs() {
    HomeSettings().OnOpenRateUs();
}

void UIController::CheckLoginNoti() {
    // Reached the login milestone, but no login type is stored. This only lights the badges and
    // never turns them off.
    if (!Data().IsDoneTask(Milestone::Login) || StoredLoginType() != LoginType::None) return;
    for (const auto& badge : loginNotifications) badge->SetActive(true);
}

// The queue is on the board, so in the room rewards fly to the Play button instead.
SceneObject* UIController::QueueTarget() const {
    return GamePlayController::Instance().IsInGamePlay() ? tfInQueue : goBtnPlay;
}

SceneObject* UIController::GetFlyAnimationTarget(int TypeItemID) {
    // Currencies go to their counters in the top bar.
    return IsCurrency(TypeItemID) ? UIMainController::GetFlyAnimationTarget(TypeItemID) : QueueTarget();
}

void UIController::SpawnItemReward(const std::string& rewardID, Vec2 spawnPosition, bool ajustSpawnPos) {
    // The item is stored before the flight begins, so it does not depend on the animation; the
    // callback at the end only brings up what is queued.
    Data().AddItemInQueue(NewItem(rewardID), false);
    Fly(rewardID, spawnPosition, QueueTarget(), ajustSpawnPos, [this] { SpawnRewardInQueue(); });
}

}  // namespace dwellmix
