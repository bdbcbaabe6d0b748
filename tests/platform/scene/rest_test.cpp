// When a world that is at rest next needs a frame, so that a window can sleep until then.
#include <fmt/format.h>

#include <functional>

#include "platform/scene/animator.h"
#include "platform/scene/rig.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/text.h"
#include "tests/platform/scene/bare_stage.h"

namespace dwellmix {
namespace {

// The answer of a world that needs no further frame of its own accord.
constexpr double kNever = std::numeric_limits<double>::infinity();

TEST(NextDue, IsTheEarliestInRealSecondsAtTheTimeScale) {
    FrameTime now;
    now.frame = 10;
    now.seconds = 50;
    now.realSeconds = 100;
    // The expected time is in real seconds from now. A game wait is divided by the time scale: (53
    // - 50) / 2 = 1.5. At scale 0 a game wait that is still open never ends, while one already
    // over is due at once. A moment in the past counts as 0, not as a negative time.
    const struct {
        const char* what;
        std::vector<Due> dues;
        // Does not touch waits in real seconds: 102 - 100 = 2 at half speed as well.
        float timeScale;
        double seconds;
    } cases[] = {
        {"nothing", {}, 1, kNever},
        {"a wait that never ends", {Due::Never()}, 1, kNever},
        {"the next frame", {Due::NextFrame(), {Wait::Kind::RealSeconds, 102}}, 1, 0},
        {"real seconds", {{Wait::Kind::RealSeconds, 102}}, 0.5F, 2},
        {"game seconds at double speed", {{Wait::Kind::Seconds, 53}}, 2, 1.5},
        {"game seconds while time stands", {{Wait::Kind::Seconds, 53}}, 0, kNever},
        {"a game wait already over while time stands", {{Wait::Kind::Seconds, 50}}, 0, 0},
        {"a moment already past", {{Wait::Kind::RealSeconds, 99}}, 1, 0},
        {"the earliest of three", {{Wait::Kind::Seconds, 54}, {Wait::Kind::RealSeconds, 103}, Due::Never()}, 1, 3},
    };
    for (const auto& [what, dues, timeScale, seconds] : cases) {
        EXPECT_DOUBLE_EQ(RealSecondsUntil(dues, now, timeScale), seconds) << what;
    }
}

struct Ticker : Component {
    // Must be set before CountDown is started, which writes to it before its first wait.
    Ref<Text> label;
    int left = 90;

    /// A countdown text: once a real second, as the game's clock ticks.
    Routine CountDown() {
        while (left > 0) {
            // Shows the number and then lowers it, so left is already 89 while the text says 90.
            label->SetText(fmt::format("{}", left--));
            co_await WaitRealSeconds(1);
        }
    }
    Routine Sleep(double seconds) { co_await WaitSeconds(seconds); }
    Routine Watch(std::function<bool()> condition) {
        // Stays in the coroutine's frame, with the condition moved into it, for as long as the
        // routine waits.
        const WaitUntil until(std::move(condition));
        co_await until;
    }
};

/// Updates in a way of its own, over a base that knows when it rests.
struct Restless : Animator {
    // Does just what the base does, and still the table below expects it to want a frame after its
    // clip has ended. An override could do anything, so the base's knowledge of when it rests does
    // not hold for it.
    void OnUpdate(float deltaTime) override { Animator::OnUpdate(deltaTime); }
};

using Rest = BareStage;

TEST_F(Rest, EachPartOfTheSceneSaysWhenItNextNeedsAFrame) {
    const Clip bounce{1, {{"", Clip::Property::Y, {{0, 0}, {1, 40}}}}};
    const struct {
        const char* what;
        std::function<void(SceneObject&)> build;
        // Counted from the moment the object is built.
        double seconds;
    } cases[] = {
        {"nothing at all", [](SceneObject&) {}, kNever},
        {"a running tween", [](SceneObject& a) { tween::Scale(a, 2.0F, 5); }, 0},
        {"a delayed call in 3 s", [](SceneObject& a) { tween::Delay(a, 3, [] {}); }, 3},
        {"a routine waiting 2 s", [](SceneObject& a) { a.Add<Ticker>().StartRoutine(a.Get<Ticker>()->Sleep(2)); }, 2},
        {"a countdown text",
         [](SceneObject& a) {
             // Nothing changes between two ticks, so the world may sleep for the rest of the
             // second.
             auto& ticker = a.Add<Ticker>();
             ticker.label = a.Add<Text>();
             ticker.StartRoutine(ticker.CountDown());
         },
         1},
        {"a routine asking a condition",
         [](SceneObject& a) { a.Add<Ticker>().StartRoutine(a.Get<Ticker>()->Watch([] { return false; })); }, 0},
        {"a pulse that ends never",
         [](SceneObject& a) { tween::Scale(a, 1.2F, 0.5F).SetLoops(Tween::kForever, LoopType::Yoyo); }, 0},
        {"a hidden pulse that ends never",
         [](SceneObject& a) {
             // Nobody sees a hidden pulse and no code hears of it, so it needs no frame though it
             // would run for ever.
             tween::Scale(a, 1.2F, 0.5F).SetLoops(Tween::kForever, LoopType::Yoyo);
             a.SetActive(false);
         },
         kNever},
        {"a hidden pulse that calls back",
         [](SceneObject& a) {
             // Hidden like the pulse above, but with a callback that has to be called whether or
             // not the object is seen.
             tween::Scale(a, 1.2F, 0.5F).SetLoops(Tween::kForever).OnUpdate([] {});
             a.SetActive(false);
         },
         0},
        {"a hidden value that sets what it likes",
         [](SceneObject& a) {
             // The setter is the caller's code and may change something that is in sight, so
             // hiding the object does not let the world sleep.
             tween::Value(a, 0, 1, 0.5F, [](float) {}).SetLoops(Tween::kForever);
             a.SetActive(false);
         },
         0},
        {"a clip that plays",
         [&](SceneObject& a) { a.Add<Animator>().AddState("Bounce", bounce, Animator::Repeat::Loop).Play("Bounce"); },
         0},
        {"a clip that has ended",
         [&](SceneObject& a) {
             // Lasts 0.1 s and does not repeat, so it is over well before the due time is asked
             // for at 0.5 s.
             a.Add<Animator>().AddState("Bounce", {0.1F, bounce.tracks}).Play("Bounce");
         },
         kNever},
        {"an ended clip whose class updates its own way",
         [&](SceneObject& a) {
             // The same ended clip as in the case before; only the class differs, and with it the
             // answer.
             a.Add<Restless>().AddState("Bounce", {0.1F, bounce.tracks}).Play("Bounce");
         },
         0},
        {"a clip that plays unseen",
         [&](SceneObject& a) {
             auto data = std::make_shared<RigData>();
             data->clips["idle"] = std::make_shared<Clip>(bounce);
             Rig::Build(a, "hand", data).Play(0, "idle", true);
             // Wholly transparent, the rig can change nothing on the screen, so even a looping
             // clip asks for no frame.
             a.alpha = 0;
         },
         kNever},
    };
    for (const auto& [what, build, seconds] : cases) {
        SceneObject& object = root.AddChild(what);
        build(object);
        // Half a second goes by first, so what is expected is the time left: a delay of 3 s has
        // 2.5 s to go, and what wants the next frame stays at 0.
        Play(0.5F);
        const double due = stage.SecondsUntilDue();
        // Infinity less infinity is not a number, so a due time of never is compared for equality
        // instead of nearness.
        if (seconds == kNever) {
            EXPECT_EQ(due, kNever) << what;
        } else {
            EXPECT_NEAR(due, std::max(seconds - 0.5, 0.0), 1e-4) << what;
        }
        // The frame played after it carries the destruction out, so nothing of this case is still
        // due in the next one.
        object.Destroy();
        Play(kFrame);
    }
}

TEST_F(Rest, AFrameInWhichARoutineWentOnIsFollowedByAnother) {
    auto& ticker = root.AddChild("a").Add<Ticker>();
    ticker.label = ticker.Object().Add<Text>();
    ticker.StartRoutine(ticker.CountDown());
    Play(0.5F);
    // Sleeps through to the due time in a single frame, instead of many short ones.
    stage.Step(float(stage.SecondsUntilDue()));
    // The first text left 89, and the second, set in the frame just played, leaves 88.
    EXPECT_EQ(ticker.left, 88);
    EXPECT_EQ(stage.SecondsUntilDue(), 0);
    stage.Step(kFrame);
    // The new wait began in the frame that woke the routine, so only the short frame since then is
    // gone from its second.
    EXPECT_NEAR(stage.SecondsUntilDue(), 1 - kFrame, 1e-4);
}

TEST_F(Rest, APressAndASceneLoadWantTheNextFrame) {
    root.AddChild("button", {.size = {100, 100}}).SetTakesPointer(true);
    Play(kFrame);
    // If the stage were not at rest here, the zeros below would say nothing about the press or the
    // load.
    ASSERT_EQ(stage.SecondsUntilDue(), kNever);
    stage.PointerDown({0, 0});
    EXPECT_EQ(stage.SecondsUntilDue(), 0);
    stage.PointerUp({0, 0});
    // This frame deals with the press and its release, and then nothing keeps the stage awake.
    Play(kFrame);
    EXPECT_EQ(stage.SecondsUntilDue(), kNever);
    stage.Scenes().Load("Next");
    EXPECT_EQ(stage.SecondsUntilDue(), 0);
}

}  // namespace
}  // namespace dwellmix
