/*
 * Plays small object trees frame by frame and compares the trace of callbacks, or the state left
 * behind, with what the scene promises. Components derived from Witness write lines such as "a
 * start" through Note into the trace they share with the fixture, and Take hands over the lines
 * gathered since it was last called. Changes are made between calls of Play or inside an update,
 * so an expectation covers what has happened since the last Take. Destroy takes effect in the next
 * frame, so a Play stands between it and a check that the object is gone.
 */
#include "platform/scene/instantiate.h"
#include "platform/scene/port.h"
#include "platform/scene/signal.h"
#include "tests/platform/scene/bare_stage.h"

namespace dwellmix {
namespace {

struct Life : Witness {
    using Witness::Witness;
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override { Note("update"); }
    void OnPause(bool) override { Note("pause"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

using SceneLife = BareStage;

TEST_F(SceneLife, CallbacksComeInOrderAndAHiddenObjectWaitsToStart) {
    SceneObject& a = Instantiate(
        [this](SceneObject& parent) -> SceneObject& {
            SceneObject& made = parent.AddChild("a").Add<Life>(trace).Object();
            made.AddChild("b").Add<Life>(trace).Object().SetActive(false);
            // No callback may run while the builder is still at work, or a's OnCreate could see a
            // tree without b. Both creates come once the builder has returned, parent first, and
            // b, hidden by then, gets no enable.
            EXPECT_TRUE(trace.empty());
            return made;
        },
        root);
    EXPECT_EQ(Take(), (Trace{"a create", "b create", "a enable"}));

    Play(kFrame);
    stage.SetPaused(true);
    EXPECT_EQ(Take(), (Trace{"a start", "a update", "a pause"}));

    a.Find("b")->SetActive(true);
    const Ref<SceneObject> b = a.Find("b");
    Play(kFrame);
    // b's start has waited for its first frame in sight and then comes before the updates of that
    // frame, even before that of a, which stands earlier in the tree.
    EXPECT_EQ(Take(), (Trace{"b enable", "b start", "a update", "b update"}));

    a.Destroy();
    // The reference still holds, because b lives on until the frame. There both disables come
    // before the first destroy, and the doomed objects get no update.
    EXPECT_TRUE(b);
    Play(kFrame);
    EXPECT_EQ(Take(), (Trace{"a disable", "b disable", "a destroy", "b destroy"}));
    EXPECT_FALSE(b);
}

struct Ticking : Witness {
    using Witness::Witness;
    std::function<void()> onUpdate;
    void OnUpdate(float) override {
        Note("update");
        if (onUpdate) onUpdate();
    }
};

TEST_F(SceneLife, WhatAnUpdateShowsAgainUpdatesInTheSameFrameOnlyWhenItComesLater) {
    std::vector<Ticking*> made;
    for (const char* name : {"a", "b", "c", "d"}) made.push_back(&root.AddChild(name).Add<Ticking>(trace));
    SceneObject &a = made[0]->Object(), &c = made[2]->Object(), &d = made[3]->Object();
    Play(kFrame);
    a.SetActive(false);
    c.SetActive(false);
    d.SetActive(false);
    Take();

    // a's turn has passed when b shows it, so a waits for the next frame. c's turn is still to
    // come, so it updates in this one. d stays hidden.
    made[1]->onUpdate = [&] {
        a.SetActive(true);
        c.SetActive(true);
    };
    Play(kFrame);
    EXPECT_EQ(Take(), (Trace{"b update", "c update"}));

    // This frame starts with a, b and c shown and d hidden. a has had its update and gets no
    // second one for being hidden and shown again, c is hidden before its turn, and d, shown
    // twice, updates once.
    made[1]->onUpdate = [&] {
        a.SetActive(false);
        a.SetActive(true);
        c.SetActive(false);
        d.SetActive(true);
        d.SetActive(false);
        d.SetActive(true);
    };
    // d comes after c, so c has missed its turn and updates only in the next frame.
    made[3]->onUpdate = [&] { c.SetActive(true); };
    Play(kFrame);
    EXPECT_EQ(Take(), (Trace{"a update", "b update", "d update"}));
    made[1]->onUpdate = made[3]->onUpdate = nullptr;
    Play(kFrame);
    EXPECT_EQ(Take(), (Trace{"a update", "b update", "c update", "d update"}));
}

TEST_F(SceneLife, UpdatesComeAsAWalkOfAllInOrderWouldHaveThemWhateverSleepsAndWakes) {
    constexpr int kCount = 12;
    std::vector<Ticking*> made;
    std::vector<SceneObject*> objects;
    for (int i = 0; i < kCount; ++i) {
        made.push_back(&root.AddChild(std::to_string(i)).Add<Ticking>(trace));
        objects.push_back(&made.back()->Object());
    }
    std::uint64_t seed = 7;
    const auto draw = [&seed](std::uint64_t below) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // Takes the high bits, because the low bits of such a generator repeat after a short
        // cycle.
        return (seed >> 33) % below;
    };
    Play(kFrame);
    Take();
    for (int frame = 0; frame < 400; ++frame) {
        // What each update does this frame: objects to show or hide, chosen before the frame.
        std::vector<std::vector<std::pair<int, bool>>> acts(kCount);
        for (auto& act : acts) {
            // Zero to three acts for each object. A target may be the object itself or one that
            // has had its turn.
            for (std::uint64_t n = draw(4); n > 0; --n) act.emplace_back(int(draw(kCount)), draw(2) == 0);
        }
        for (std::uint64_t n = draw(3); n > 0; --n) objects[draw(kCount)]->SetActive(draw(2) == 0);
        // The model starts from what the stage shows after the changes made between frames. It has
        // to be worked out before Play, which changes that again.
        std::vector<bool> shown;
        for (SceneObject* object : objects) shown.push_back(object->IsActive());
        Trace expected;
        // A plain walk in order, in which acts count at once. If 3 hides 5 and shows a hidden 1,
        // then 5 drops out of this frame and 1 waits for the next.
        for (int i = 0; i < kCount; ++i) {
            if (!shown[std::size_t(i)]) continue;
            expected.push_back(std::to_string(i) + " update");
            for (const auto& [target, show] : acts[std::size_t(i)]) shown[std::size_t(target)] = show;
        }
        for (int i = 0; i < kCount; ++i) {
            // i is copied because the loop variable is gone when the update runs. acts lives until
            // the end of this pass, and the next pass replaces the callbacks before it plays.
            made[std::size_t(i)]->onUpdate = [&, i] {
                for (const auto& [target, show] : acts[std::size_t(i)]) objects[std::size_t(target)]->SetActive(show);
            };
        }
        Play(kFrame);
        Trace seen;
        for (const std::string& line : Take()) {
            if (line.ends_with(" update")) seen.push_back(line);
        }
        ASSERT_EQ(seen, expected) << "frame " << frame;
    }
}

TEST_F(SceneLife, AChildMovedOutOfADoomedParentSurvivesWhereItWas) {
    SceneObject& doomed = root.AddChild("doomed", {{-100, 0}, {200, 200}, anchor::Right});
    doomed.scale = Vec2{2};
    const Ref<SceneObject> child = doomed.AddChild("child", {.at = {10, 0}, .anchor = anchor::Top});
    doomed.Destroy();
    // Comes after Destroy but before the frame that carries it out, so the child must leave the
    // doomed branch with its place on the stage unchanged.
    child->SetParent(root);
    Play(kFrame);
    ASSERT_TRUE(child);
    // x is 960 - 100 + 2 * 10 = 880, with the root's right edge at 960. y is half the parent's
    // height, doubled by its scale: 2 * 100 = 200.
    EXPECT_EQ(child->Position(), Vec2(880, 200));
}

struct Laying : Witness {
    using Witness::Witness;
    void OnLayout() override { Note("layout"); }
};

// The layout at the end of a frame passes by a branch that lays nothing out, so each branch must know what comes and
// goes.
TEST_F(SceneLife, LaysOutEachFrameWhateverLaysOutWhereverItHasComeToBe) {
    SceneObject& plain = root.AddChild("plain");
    SceneObject& deep = plain.AddChild("x").AddChild("y").AddChild("deep");
    SceneObject& far = root.AddChild("far").AddChild("z");
    SceneObject& moving = plain.AddChild("moving");
    moving.AddChild("inner").Add<Laying>(trace);
    Play(kFrame);
    EXPECT_EQ(Take(), (Trace{"inner layout"}));

    // The old branch must forget the layout that leaves with moving and the new one must learn of
    // it, or inner would be passed by in the next frame.
    moving.SetParent(far);
    EXPECT_FALSE(plain.BranchLaysOut());
    // deep gets its layout later than inner but stands in the earlier branch, so it is laid out
    // first.
    deep.Add<Laying>(trace);
    Play(kFrame);
    EXPECT_EQ(Take(), (Trace{"deep layout", "inner layout"})) << "in the order of the tree";
    Play(kFrame);
    EXPECT_EQ(Take(), (Trace{"deep layout", "inner layout"})) << "and again in the next frame";

    moving.Destroy();
    deep.Destroy();
    Play(kFrame);
    EXPECT_EQ(Take(), Trace{});
    EXPECT_FALSE(root.BranchLaysOut());
}

TEST_F(SceneLife, AHeldBackLoadWaitsAndASingleLoadSparesOnlyWhatLasts) {
    Scenes& scenes = stage.Scenes();
    for (const char* name : {"one", "two"}) {
        scenes.Register(name, [this](SceneObject& scene) { scene.AddChild(scene.name + "'s").Add<Life>(trace); });
    }
    const auto load = scenes.Load("one", Scenes::Mode::Additive);
    // A load held back goes on as far as kReady and stays there, and its scene cannot be found
    // until activation is allowed.
    load->allowActivation = false;
    Play(0.1F);
    EXPECT_EQ(load->progress, SceneOperation::kReady);
    EXPECT_FALSE(scenes.Find("one"));

    load->allowActivation = true;
    Play(kFrame);
    ASSERT_TRUE(load->isDone);
    const Ref<SceneObject> kept = scenes.Find("one")->AddChild("kept");
    // Without this call kept would go with scene one, its parent, when the next load replaces it.
    scenes.KeepAcrossScenes(*kept);

    Take();
    // Within one frame the old scene's objects are disabled and destroyed, and only then are the
    // new ones created.
    scenes.Load("two");
    Play(kFrame);
    EXPECT_EQ(Take(),
              (Trace{"one's disable", "one's destroy", "two's create", "two's enable", "two's start", "two's update"}));
    EXPECT_TRUE(kept);
    EXPECT_EQ(scenes.Active().name, "two");
}

TEST_F(SceneLife, SubscriptionsCallbacksAndPortsEndWithTheirObject) {
    struct IRole {
        virtual ~IRole() = default;
        // Has a body rather than being pure, since a port whose object is gone still returns
        // something to call, and this is the answer then expected.
        virtual bool Answer() { return false; }
    };
    struct Player : Component, IRole {
        bool Answer() override { return true; }
    };
    auto& player = root.AddChild("player").Add<Player>();
    int calls = 0;
    Signal<int> signal;
    signal.Connect(player, [&](int amount) { calls += amount; });
    const auto callback = WhileAlive(player, [&] { calls += 10; });
    Port<IRole>::Bind(player);

    // The first pass adds 1 + 10 = 11 and destroys the player at its end. In the second the signal
    // and the callback add nothing, so the count is still 11 and only the port's answer changes.
    for (const bool alive : {true, false}) {
        signal.Emit(1);
        callback();
        EXPECT_EQ(calls, 11);
        EXPECT_EQ(Port<IRole>::Get().Answer(), alive);
        root.DestroyChildren();
        Play(kFrame);
    }
}

}  // namespace
}  // namespace dwellmix
