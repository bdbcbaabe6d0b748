// What opening each of the home screen's panels costs, over a furnished room.
#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "progression/hud/ui_controller.h"
#include "progression/tasks/design_panel_controller.h"
#include "progression/tasks/task_panel_controller.h"
#include "tests/support/home_screen.h"

namespace dwellmix::bench {
namespace {

/// Long enough for the curtains to close and part again.
constexpr int kCurtainFrames = 120;

Figure Opening(const std::string& what, void (*open)(UIController& hud), int frames = 60) {
    return {"home: the slowest frame of opening " + what, kOpeningFrames, Unit::BareFrames, [open, frames] {
                HeadlessGame game;
                // Before the shop opens, so that no offer lies over the room.
                GameData save = PreparedSave("0_1_8");
                PutItemsFor(save, "0_1_10");
                StartInRoom(game, save);
                DrawnGame drawn(game);
                // The window has shown the curtains once, as the home screen opens behind them.
                UIController::instance->ShowRideau(true);
                UIController::instance->HideRideau();
                for (int frame = 0; frame < kCurtainFrames; ++frame) drawn.Frame();
                return drawn.SlowestFrameAfter([open] { open(*UIController::instance); }, frames);
            }};
}

const Figure kTasks = Opening("the task panel", [](UIController& hud) { hud.TaskPanelController->OnShow(); });
const Figure kDesign =
    Opening("the design popup", [](UIController& hud) { hud.TaskPanelController->designBtn->OnClickDesignBtn(); });
const Figure kLevel = Opening("the level panel", [](UIController& hud) { hud.OnBtnLevelCLick(); });
const Figure kEnergy = Opening("the energy popup", [](UIController& hud) { hud.ShowBuyEnergy(); });
const Figure kRewards = Opening("the reward panel", [](UIController& hud) {
    hud.ShowReward({{"20_4_2", "50"}, {"23_6_1", "1"}}, true);
});
const Figure kBoard = Opening(
    "the board", [](UIController& hud) { hud.OnBtnPlayClick(); }, 120);

}  // namespace
}  // namespace dwellmix::bench
