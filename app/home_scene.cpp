#include "app/home_scene.h"

#include "board/board_layout.h"
#include "decoration/deco_layout.h"
#include "foundation/startup/managers.h"
#include "progression/hud/home_hud_layout.h"
#include "progression/tasks/task_panel_controller.h"

namespace dwellmix {

void BuildHomeScene(SceneObject& root) {
    AddSceneServices(root);
    BuildDecoration(root);
    GamePlayController& board = BuildMainBoard(root);
    UIController& hud = BuildHomeHud(root, board);
    Port<IHud>::Bind(hud);
    Port<IDecorationHost>::Bind(hud);
    Port<ITaskBadge>::Bind(*hud.TaskPanelController);
}

}  // namespace dwellmix
