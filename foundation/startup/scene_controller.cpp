/*
 * Replaces the active scene with another while a loading scene covers the change. A switch runs as
 * one routine: it brings up the loading scene, unloads the old scene, loads the queued bundles,
 * loads the new scene and fades out. The flag isLoading_ spans all of it, so one such switch runs
 * at a time.
 */
#include "foundation/startup/scene_controller.h"

#include "foundation/assets/haulcraft.h"
#include "foundation/startup/loading_scene_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/memory.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/stage.h"

namespace dwellmix {
namespace {

/// Real seconds.
constexpr double kStep = 0.06;
constexpr double kPauseAfterBundle = 0.1;
constexpr double kPauseBeforeFade = 0.2;
constexpr double kFadeShown = 0.25;

/// Shares of the bar: unloading fills the first, loading ends at the second, and the rest is for show.
constexpr float kUnloadedShare = 0.5F;
constexpr float kLoadedShare = 0.82F;
// Starts where the loading loop stops, so the bar does not jump back.
constexpr float kClosingShares[] = {kLoadedShare, 0.88F, 0.94F};

}  // namespace

void SceneController::LoadScene(std::string sceneName, bool saveData) {
    // The exchange tests and sets the flag in one go. A dropped call leaves no trace: its saveData
    // is ignored too.
    if (std::exchange(isLoading_, true)) return;
    if (saveData) DataController::Instance().MarkChanged();
    StartRoutine(Switch(std::move(sceneName)));
}

void SceneController::LoadSceneLogIn() {
    Stage::Current().Scenes().Load(SceneName::Login);
}

Routine SceneController::Switch(std::string sceneName) {
    Scenes& scenes = Stage::Current().Scenes();
    // Taken before anything loads, since the old scene is unloaded by this name later.
    const std::string leaving = scenes.Active().name;

    // Additive, so the old scene stays until the loading screen is there to cover its removal.
    auto operation = scenes.Load(SceneName::Loading, Scenes::Mode::Additive);
    while (!operation->isDone) co_await WaitRealSeconds(kStep);
    screen_ = Stage::Current().FindComponent<LoadingSceneController>();

    for (operation = scenes.Unload(leaving); !operation->isDone;) {
        ShowProgress(operation->progress * kUnloadedShare);
        co_await WaitRealSeconds(kStep);
    }

    auto bundles = LoadQueuedBundles();
    co_await bundles;

    operation = scenes.Load(sceneName, Scenes::Mode::Additive);
    while (!operation->isDone) {
        // Progress 0.4 shows 0.7; from 0.64 on the bar holds at 0.82, leaving the rest to
        // FinishBar.
        ShowProgress(std::min(Lerp(kUnloadedShare, 1.0F, operation->progress), kLoadedShare));
        operation->allowActivation = operation->progress >= SceneOperation::kReady;
        co_await WaitFrames();
    }
    // The next switch unloads whichever scene is active, so the new one must take that place.
    scenes.SetActive(sceneName);

    auto finish = FinishBar();
    co_await finish;
    scenes.Unload(SceneName::Loading);
    isLoading_ = false;
    ReturnFreeMemory();
}

Routine SceneController::LoadQueuedBundles() {
    // Takes the list and empties the queue, so a later switch does not load the same bundles
    // again.
    const auto names = std::exchange(DataController::Instance().ListPrepareDownloadBundle, {});
    for (const std::string& name : names) {
        float creep = 0;
        ShowProgress(creep);
        const auto load = Haulcraft::Instance().LoadBundleFromLocalStorage("", name, {}, {});
        while (!load.IsDone()) {
            co_await WaitRealSeconds(kStep);
            // The bar follows time, not real progress: with a delta of 0.02 it needs fifty steps
            // to fill, then waits at 1 until the load is done.
            creep = std::min(creep + Stage::Current().Time().delta, 1.0F);
            ShowProgress(creep);
        }
        ShowProgress(1);
        co_await WaitRealSeconds(kPauseAfterBundle);
    }
}

Routine SceneController::FinishBar() {
    for (const float share : kClosingShares) {
        ShowProgress(share);
        co_await WaitRealSeconds(kStep);
    }
    co_await WaitRealSeconds(kPauseBeforeFade);
    ShowProgress(1);
    if (screen_) screen_->FadeOutScene();
    // Keeps the loading scene alive for the fade, as Switch unloads it right after this returns.
    co_await WaitRealSeconds(kFadeShown);
}

void SceneController::ShowProgress(float share) const {
    if (screen_) screen_->UpdateLoadingBar(share);
}

}  // namespace dwellmix
