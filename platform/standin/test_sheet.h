// The sheet that a stand-in shows where a phone would show a screen of its own. It is plain, so that nobody takes it
// for part of the game, and says that it is a test.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dwellmix {

class SceneObject;

struct TestChoice {
    /// Of its button, as in "TestSheet/Cancel".
    std::string name;
    std::string label;
    std::function<void()> then;

    /// The two ways out that every sheet offers after its own choices.
    static TestChoice Cancel(std::function<void()> then);
    static TestChoice Fail(std::function<void()> then);
};

/// Shows the object "TestSheet" above all of the game, through scene switches and at any time scale, until the player
/// picks one of up to five choices; it is gone before that one's `then` runs. All texts are already translated.
SceneObject& ShowTestSheet(std::string title, std::string text, std::vector<TestChoice> choices);

}  // namespace dwellmix
