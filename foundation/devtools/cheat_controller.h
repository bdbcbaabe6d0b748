// The developers' cheats. Their entries show only on the devices listed in the table "version_data".
#pragma once

#include "platform/scene/component.h"

namespace dwellmix {

class TextInput;

/// A scene has only some of the objects; the others stay empty.
class CheatController : public Component {
public:
    /// For an item id.
    Ref<TextInput> inputField;
    Ref<SceneObject> CheatIngame;
    Ref<SceneObject> CheatTask;
    Ref<SceneObject> CheatSetting;
    Ref<SceneObject> BtnShowCheatIngame;
    Ref<SceneObject> BtnHideCheatIngame;
    Ref<SceneObject> BtnShowIDIngame;
    Ref<SceneObject> BtnHideIDIngame;
    Ref<SceneObject> CheatInEventgame;
    bool CanShowCheat = false;

    /// Null in a scene without cheats.
    static CheatController* Instance() { return _instance; }

    /// Puts the typed item on a random empty cell. An unknown id, or a full board, changes nothing.
    void OnBtnAddClick();
    void OnBtnShowCheatIngameClick() { ShowCheats(true); }
    void OnBtnHideCheatIngameClick() { ShowCheats(false); }
    void OnBtnShowIDIngameClick() { ShowIDs(true); }
    void OnBtnHideIDIngameClick() { ShowIDs(false); }

    void OnStart() override;

private:
    void ShowCheats(bool show);
    void ShowIDs(bool show);

    static inline Ref<CheatController> _instance;
};

/// Keeps the ids of the current tasks in its object's text.
class TaskIdDisplay : public Component {
public:
    void OnUpdate(float deltaTime) override;
};

}  // namespace dwellmix
