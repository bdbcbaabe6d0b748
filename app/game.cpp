#include "app/game.h"

#include <utility>

#include "app/scenes.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/language.h"
#include "platform/memory.h"

namespace dwellmix {

Game::Game(Platform& platform) : platform_(platform), installed_(platform), stage_(*platform.typesetter) {
    // A day's play passes through many bursts of large blocks, each of which would otherwise leave its pages behind.
    KeepHeapTrimmed();
    platform_.localisation->onChanged = [this] { ApplyLanguage(); };
    ApplyLanguage();
}

Game::~Game() {
    platform_.localisation->onChanged = nullptr;
}

void Game::Launch() {
    RegisterScenes(stage_.Scenes());
    stage_.Scenes().Load(kStartUpScene);
}

void Game::Step(float realSeconds) {
    platform_.http->Poll(realSeconds);
    if (paused_) return;
    platform_.mainThread->RunPosted();
    stage_.Step(realSeconds);
    // The save first, so that no price that another store writes can reach the disk before its gain.
    if (DataController::Exists()) DataController::Instance().SaveAtFrameEnd();
    SavePreferences();
}

double Game::SecondsUntilDue() const {
    if (platform_.http->HasRequestsUnderWay() || platform_.mainThread->HasPosted()) return 0;
    return stage_.SecondsUntilDue();
}

void Game::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    platform_.audio->SetPaused(paused);
    stage_.SetPaused(paused);
    SavePreferences();
}

void Game::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused) stage_.SetFocused(focused);
}

void Game::Close() {
    SetPaused(true);
    SavePreferences();
    platform_.http->FinishUploads();
    platform_.courier->FinishErrands();
}

void Game::SavePreferences() {
    // Some preferences are prices (a video's step on a ladder): they wait until the save holds what they paid for.
    if (DataController::Exists() && DataController::Instance().IsSaveBehind()) return;
    platform_.preferences->Save();
}

void Game::ApplyLanguage() {
    platform_.typesetter->SetLanguage(platform_.localisation->CurrentLanguage().tag);
    stage_.RefreshTexts();
    if (Language::Exists()) Language::Instance().FollowGameLanguage();
}

}  // namespace dwellmix
