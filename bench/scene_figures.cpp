// What the scene layer itself costs.
#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/layout_group.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix::bench {
namespace {

constexpr int kCells = 100;
constexpr int kColumns = 13;
constexpr int kSide = 100;

class Swaying final : public Component {
public:
    // Changes a transform in every frame, so that no measured frame finds the scene at rest.
    void OnUpdate(float deltaTime) override { Object().rotation += deltaTime; }
};

/// A grid of cells of five objects each, with pictures, a label, a tween and a per-frame callback.
void BuildFiveHundredObjects(HeadlessGame& game) {
    game.StartEmpty();
    const Sprite sprite = MakeSprite("square", {1, 1, {255, 255, 255, 255}});
    auto& grid = game.Scene().AddChild("Grid", Placement::Fill());
    grid.Add<LayoutGroup>(kColumns);
    // Cell, Item, Icon, Badge and Count make five objects, so 100 cells give the 500, besides the
    // grid itself.
    for (int i = 0; i < kCells; ++i) {
        auto& cell = grid.AddChild("Cell", {.size = Vec2(kSide)});
        cell.Add<Image>(sprite);
        auto& item = cell.AddChild("Item", Placement::Fill());
        // Loops forever, because a tween that ended would make the later frames cheaper than the
        // first.
        tween::Scale(item, 1.1F, 0.5F).SetLoops(Tween::kForever, LoopType::Yoyo);
        item.AddChild("Icon", Placement::Fill()).Add<Image>(sprite);
        auto& badge = item.AddChild("Badge", {.size = Vec2(kSide / 3.0F), .anchor = anchor::BottomRight});
        badge.Add<Image>(sprite);
        badge.Add<Swaying>();
        badge.AddChild("Count", Placement::Fill()).Add<Text>().SetText(std::to_string(i));
    }
    // Takes the first step here, so that the objects' first update stays out of what the callers
    // measure.
    game.Step();
}

const Figure kWork("scene: update, layout and draw list of 500 objects", 0.05, Unit::BareFrames, [] {
    HeadlessGame game;
    BuildFiveHundredObjects(game);
    return DrawnGame(game).TypicalWork();
});

// The target is 0 and a figure must not exceed it, so a single allocation in the 100 frames is a
// miss.
const Figure kAllocations("scene: 100 frames in which nothing is made", 0, Unit::Allocations, [] {
    HeadlessGame game;
    BuildFiveHundredObjects(game);
    const auto play = [&stage = game.GetStage()] {
        for (int frame = 0; frame < 100; ++frame) {
            stage.Step(HeadlessGame::kFrameSeconds);
            stage.Draw();
        }
    };
    // An uncounted round first: buffers that grow once and are then kept reach their size here,
    // and only what is allocated again and again shows in the second round.
    play();
    return double(AllocationsOf(play));
});

}  // namespace
}  // namespace dwellmix::bench
