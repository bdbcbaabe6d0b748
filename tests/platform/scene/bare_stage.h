// A stage with nothing of the game on it, and a component that writes down what happens to it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/stage.h"

namespace dwellmix {

using Trace = std::vector<std::string>;

class BareStage : public testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 60;

    void Play(float seconds) {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) stage.Step(kFrame);
    }
    Trace Take() { return std::exchange(trace, {}); }

    /// Sets every text as one 10 by 10 square a byte.
    struct BlockTypesetter : ITypesetter {
        struct Block : TextBlock {
            std::u32string characters;
            Vec2 Size() const override { return {characters.size() * 10, 10}; }
            std::u32string_view Characters() const override { return characters; }
        };
        std::shared_ptr<const TextBlock> Set(std::string_view text, const TextStyle&, Vec2) override {
            auto block = std::make_shared<Block>();
            block->characters.assign(text.begin(), text.end());
            return block;
        }
        void SetLanguage(std::string_view) override {}
    } typesetter;
    Trace trace;
    Stage stage{typesetter};
    SceneObject& root = stage.Scenes().Lasting();
};

class Witness : public Component {
public:
    explicit Witness(Trace& trace) : trace_(trace) {}

    void Note(const std::string& what) { trace_.push_back(Object().name + " " + what); }

private:
    Trace& trace_;
};

}  // namespace dwellmix
