/*
 * Builds the two event scenes from one shared base. BuildEventScene makes the board, the HUD over
 * it and the shop, and binds the ports through which other code reaches them. Each public builder
 * then chooses the bundle, the music and the tutorial, and the season scene adds its pass to the
 * HUD that the base returns.
 */
#include "app/event_scenes.h"

#include "events/board/event_board_layout.h"
#include "events/data/event_data_manager.h"
#include "events/hud/event_hud_layout.h"
#include "events/hud/task_event_panel_controller.h"
#include "events/pass/season_pass_layout.h"
#include "events/tutorial/event_tutorial.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/devtools/devtools_layout.h"
#include "foundation/startup/managers.h"
#include "progression/tutorial/tutorial_layout.h"
#include "services/shop/event/event_shop_layout.h"

namespace dwellmix {
namespace {

UIEventController& BuildEventScene(SceneObject& root, const std::string& bundle, const char* music) {
    AddSceneServices(root);
    // The board is an argument of the HUD, so it is finished first.
    UIEventController& hud = BuildEventHud(root, BuildEventBoard(root, bundle, music));
    Port<IHud>::Bind(hud);
    Port<IEventHud>::Bind(hud);
    // One panel serves both ports, and the HUD must have set it by now, as it is dereferenced
    // here.
    Port<IEventTaskPanel>::Bind(*hud.TaskEventPanelController);
    Port<ITaskBadge>::Bind(*hud.TaskEventPanelController);
    AddCheatInEvent(BuildDevTools(root, root));
    Port<UIShop>::Bind(BuildEventShop(hud.Object(), hud));
    return hud;
}

// Tutorial must be a scene component that implements both coach interfaces. Its runner is built
// before either port can lead to it.
template <class Tutorial>
void AddTutorial(SceneObject& root) {
    auto& coach = root.AddChild("Coach", Placement::Fill()).Add<Tutorial>();
    BuildTutorialRunner(coach);
    Port<IEventCoach>::Bind(coach);
    Port<IBoardCoach>::Bind(coach);
}

}  // namespace

void BuildTimedEventScene(SceneObject& root) {
    // The bundle follows from the ID of the current event, which is why one has to be set before
    // this scene is built.
    BuildEventScene(root, BundleName::Event(EventData().EventID()), "music_event");
    AddTutorial<Event1TutorialController>(root);
}

void BuildSeasonEventScene(SceneObject& root) {
    BuildSeasonPass(BuildEventScene(root, BundleName::SeasonEvent, "music_season"));
    AddTutorial<EventSeasonHalloweenTutorialController>(root);
}

}  // namespace dwellmix
