/*
 * Assembles the home scene and connects its features through ports. The board is made before the
 * HUD, which takes it, and the HUD before the settings, events, ads and shop, which are built on
 * it. The helpers each build one feature and bind it, so code elsewhere can reach it by interface
 * alone.
 */
#include "app/home_scene.h"

#include "board/board_layout.h"
#include "decoration/deco_layout.h"
#include "events/hud/home_events_controller.h"
#include "events/hud/timed_event_panel_layout.h"
#include "events/tutorial/event_steps.h"
#include "foundation/devtools/devtools_layout.h"
#include "foundation/startup/managers.h"
#include "progression/hud/home_hud_layout.h"
#include "progression/popups/setting_panel_layout.h"
#include "progression/tasks/task_panel_controller.h"
#include "progression/tutorial/tutorial_layout.h"
#include "services/ads/home_ads_layout.h"
#include "services/shop/shop_layout.h"

namespace dwellmix {
namespace {

void AddEvents(UIController& hud) {
    auto& events = hud.Object().Add<HomeEventsController>();
    // The panel is set before the controller is bound, so nobody who comes through the port finds
    // it missing.
    events.panel = BuildTimedEventPanel(hud.Object());
    Port<IHomeEvents>::Bind(events);
    Port<ITimedEventPanel>::Bind(*events.panel);
}

void AddSettings(SceneObject& root, UIController& hud, GamePlayController& board) {
    SettingPanelController& settings = BuildSettingPanel(hud.Object());
    Port<IHomeSettings>::Bind(settings);

    // The tools get the board's own object here, whereas the event scenes pass their root twice.
    CheatController& cheats = BuildDevTools(root, *board.goGamePlay);
    // The cheats hang on parts of other features, so the settings panel must already have its slot
    // and the HUD its task panel.
    AddCheatSetting(cheats, *settings.cheatSlot);
    AddCheatTask(cheats, hud.TaskPanelController->Object());
}

void AddTutorial(SceneObject& root) {
    TutorialController& coach = BuildMainTutorial(root);
    // The coach keeps only a pointer to this step, so the step has to outlive it.
    coach.eventPanelStep = &EventPanelStep();
    // One coach answers for the home, the board and the room, so all three ports share its state.
    Port<IHomeCoach>::Bind(coach);
    Port<IBoardCoach>::Bind(coach);
    Port<IRoomCoach>::Bind(coach);
}

}  // namespace

void BuildHomeScene(SceneObject& root) {
    AddSceneServices(root);
    BuildDecoration(root);
    GamePlayController& board = BuildMainBoard(root);
    UIController& hud = BuildHomeHud(root, board);
    Port<IHud>::Bind(hud);
    Port<IDecorationHost>::Bind(hud);
    // The badge is the task panel and not the HUD itself, unlike the two ports above.
    Port<ITaskBadge>::Bind(*hud.TaskPanelController);
    AddSettings(root, hud, board);
    AddTutorial(root);
    AddEvents(hud);
    const HomeAds ads = BuildHomeAds(root, hud);
    Port<IFreeVideos>::Bind(ads.freeVideos);
    Port<INoAdsOffer>::Bind(ads.noAds);
    ShopController& shop = BuildShop(root, hud);
    Port<IHomeShop>::Bind(shop);
    Port<IShopBadge>::Bind(shop);
}

}  // namespace dwellmix
