// Plays clips on its object by the name of a state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/clip.h"
#include "platform/scene/scene_object.h"

namespace dwellmix {

class Animator : public Component {
public:
    enum class Repeat { Once, Loop };

    /// Played each time the animator becomes live; empty for none.
    std::string entryState;
    /// Goes on while the time scale is 0.
    bool realTime = false;

    Animator& AddState(std::string name, Clip clip, Repeat repeat = Repeat::Once);
    /// Starts a state from its beginning; a loop that is already playing goes on. An unknown state is logged.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return current_; }
    /// Seconds that the current state's clip lasts.
    float CurrentLength() const { return player_.Duration(); }

    void OnEnable() override;
    void OnUpdate(float deltaTime) override;
    /// Only while a clip plays.
    Due UpdateDue() const override { return player_.IsPlaying() ? Due::NextFrame() : Due::Never(); }

private:
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;
        Repeat repeat;
    };

    std::vector<State> states_;
    std::string current_;
    ClipPlayer player_;
};

}  // namespace dwellmix
