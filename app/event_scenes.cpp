#include "app/event_scenes.h"

#include "events/board/event_board_layout.h"
#include "events/data/event_data_manager.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/startup/managers.h"

namespace dwellmix {

void BuildTimedEventScene(SceneObject& root) {
    AddSceneServices(root);
    BuildEventBoard(root, BundleName::Event(EventData().EventID()), "music_event");
}

void BuildSeasonEventScene(SceneObject& root) {
    AddSceneServices(root);
    BuildEventBoard(root, BundleName::SeasonEvent, "music_season");
}

}  // namespace dwellmix
