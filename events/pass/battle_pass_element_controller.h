// One step of the season pass: its level, and a reward on each track.
#pragma once

#include "events/pass/pass_rules.h"
#include "platform/scene/component.h"

namespace dwellmix {

class Button;
class DisplayItem;
class Text;
class ToolTipController;

class BattlePassElementController : public Component {
public:
    struct TrackView {
        Ref<Button> button;
        /// Its sub-object is the tick of a claimed reward.
        Ref<DisplayItem> reward;
        Ref<SceneObject> lockedLook;
        Ref<SceneObject> claimableLook;
        Ref<ToolTipController> tip;
    };

    /// Marks the level at which the player stands.
    Ref<SceneObject> goLine;
    Ref<Text> txtLevel;
    Ref<SceneObject> goLevelLight;
    Ref<SceneObject> goLevelGray;
    TrackView vip;
    TrackView free;

    void SetUpData(const BattlePassElementData& battlePassElementData);
    /// It compares no levels: the buttons of the levels ahead cannot be pressed.
    void OnClickClaim(BPType bPType);

private:
    const TrackView& ViewOf(BPType track) const { return track == BPType::VIP ? vip : free; }
    void ShowTrack(BPType track, bool reached) const;

    BattlePassElementData bped;
};

}  // namespace dwellmix
