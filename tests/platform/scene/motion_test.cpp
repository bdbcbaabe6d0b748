/*
 * Checks what moves over time in a scene: routines that wait, tweens and sequences, animator clips
 * and rigs. The tests start motion on an object, let time pass with Play or with a Step of a
 * chosen length, and compare the trace or the object's place, scale and rotation with values that
 * can be worked out by hand. Real time and game time part as soon as the time scale is not one.
 * Motion is tied to an object, so hiding or destroying that object decides what still runs.
 */
#include "platform/scene/animator.h"
#include "platform/scene/rig.h"
#include "platform/scene/tween.h"
#include "tests/platform/scene/bare_stage.h"

namespace dwellmix {
namespace {

struct Actor : Witness {
    using Witness::Witness;
    bool open = false;

    // Takes the word by value so that the coroutine keeps a copy of its own. A reference to the
    // caller's temporary would dangle after the first wait.
    Routine Inner(std::string word) {
        co_await WaitRealSeconds(1);
        Note(word);
    }
    Routine Outer() {
        Note("began");
        auto inner = Inner("real");
        co_await inner;
        co_await WaitSeconds(1);
        Note("scaled");
        // Reads open through the actor each time it is asked, so the test can let the routine go
        // on by setting the field.
        const WaitUntil opened([this] { return open; });
        co_await opened;
        co_await WaitEndOfFrame();
        Note("ended");
    }
    Routine HideSelf() {
        co_await WaitFrames();
        // Hiding ends this routine, but its code runs on to the next co_await. So "hid" is noted
        // and "went on" is not, though the object is shown again at once.
        Object().SetActive(false);
        Object().SetActive(true);
        Note("hid");
        co_await WaitFrames();
        Note("went on");
    }
};

using Motion = BareStage;

TEST_F(Motion, ARoutineWaitsOnEachClockAndOnOtherRoutines) {
    auto& actor = root.AddChild("a").Add<Actor>(trace);
    stage.SetTimeScale(0);
    const RoutineHandle handle = actor.StartRoutine(actor.Outer());
    // StartRoutine runs the routine up to its first wait at once, before any frame is played.
    EXPECT_EQ(Take(), Trace{"a began"});
    // Stops one frame short of the real second that Inner waits.
    Play(1 - kFrame);
    EXPECT_EQ(Take(), Trace{});
    // Ends Inner's wait, but the wait for a game second that follows makes no headway at time
    // scale 0, however long this plays.
    Play(5);
    EXPECT_EQ(Take(), Trace{"a real"});
    stage.SetTimeScale(2);
    // Half a real second at double speed is the one game second awaited.
    Play(0.5F);
    EXPECT_EQ(Take(), Trace{"a scaled"});
    actor.open = true;
    // One frame is enough for both waits that are left: the condition is found true, and the end
    // of that same frame follows.
    Play(kFrame);
    EXPECT_EQ(Take(), Trace{"a ended"});
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Motion, HidingEndsRoutinesButOnlyDestructionEndsTweens) {
    auto& actor = root.AddChild("a").Add<Actor>(trace);
    actor.StartRoutine(actor.HideSelf());
    actor.StartRoutine(actor.Inner("late"));
    // Due after the object has been hidden and shown again, so its note proves that the tween
    // lived through that.
    tween::Delay(actor.Object(), 1, [&] { actor.Note("delayed"); });
    // Due at 3 s, a second after the object is destroyed. It writes to the trace directly, as the
    // actor would be gone by then.
    tween::Delay(actor.Object(), 3, [&] { trace.push_back("dead"); });
    Play(2);
    actor.StartRoutine(actor.Inner("dead"));
    actor.Object().Destroy();
    Play(2);
    EXPECT_EQ(Take(), (Trace{"a hid", "a delayed"}));
}

TEST_F(Motion, ASequenceChainsItsStepsHoweverLongTheFrames) {
    // The steps take 0.3 + 0.1 + 0.3 = 0.7 s, as the fade runs beside the move. A frame of 10 s
    // passes them all at once, and the order must hold even then.
    for (const float frame : {kFrame, 0.25F, 10.0F}) {
        SceneObject& object = root.AddChild("a");
        Sequence(object)
            .Append(tween::LocalMove(object, {100, 0}, 0.3F))
            .Join(tween::Fade(object, 0, 0.1F))
            .AppendCallback([&] { trace.push_back(std::to_string(int(object.place.at.x))); })
            .AppendInterval(0.1F)
            .Append(tween::PunchScale(object, {0.5F, 0.5F}, 0.3F))
            .OnComplete([&] { trace.push_back("done"); });
        for (float time = 0; time < 1; time += frame) stage.Step(frame);
        // The cast to int cuts off decimals, so "100" shows that the move had fully ended when the
        // callback ran; 99.99 would have given "99".
        EXPECT_EQ(Take(), (Trace{"100", "done"})) << frame;
        EXPECT_EQ(object.alpha, 0);
        EXPECT_NEAR(object.scale.x, 1, 1e-5);
    }
}

TEST_F(Motion, APunchBeatsByItsVibratoAndSwingsInwardsByItsElasticity) {
    // Each swing is weaker than the one before by a quarter of the punch: 1.1 out, 0.825 in, 0.55
    // out. So the peaks are 2.1 and 1.55. With elasticity 1 the lowest scale is 1 - 0.825 = 0.175,
    // and with 0 it does not go below 1.
    const struct {
        float elasticity;
        float lowest;
    } cases[] = {{0, 1}, {1, 1 - 1.1F * 0.75F}};
    for (const auto& [elasticity, lowest] : cases) {
        SceneObject& object = root.AddChild("a");
        tween::PunchScale(object, Vec2{1.1F}, 1.5F, 3, elasticity);
        std::vector<float> peaks;
        float least = 1;
        float previous = 1;
        bool rising = true;
        // Runs a little past the punch's 1.5 s, so that the scale has come back to 1 by the end.
        for (float time = 0; time < 1.6F; time += kFrame) {
            stage.Step(kFrame);
            const float now = object.scale.x;
            // A peak is the last value before the first fall that follows a rise.
            if (rising && now < previous) peaks.push_back(previous);
            rising = now > previous;
            previous = now;
            least = std::min(least, now);
        }
        ASSERT_EQ(peaks.size(), 2U) << elasticity;
        EXPECT_NEAR(peaks[0], 2.1F, 0.02F);
        EXPECT_NEAR(peaks[1], 1.55F, 0.02F);
        EXPECT_NEAR(least, lowest, 0.02F) << elasticity;
        EXPECT_FLOAT_EQ(object.scale.x, 1);
    }
}

TEST_F(Motion, LoopsSwingBackAndAnIdKillsOnlyItsOwn) {
    SceneObject& object = root.AddChild("a");
    tween::Rotate(object, 90, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    tween::Scale(object, 3.0F, 2).SetEase(Ease::Linear).SetId("grow");
    Play(1);
    // Leaves the scale where half its time has brought it, 1 + (3 - 1) / 2 = 2. The rotation does
    // not carry this id and goes on.
    tween::Kill(object, "grow");
    Play(0.75F);
    // At 1.75 s the second loop is three quarters of the way back: 90 * 0.25 = 22.5.
    EXPECT_NEAR(object.rotation, 22.5F, 0.01);
    EXPECT_NEAR(object.scale.x, 2, 0.01);
}

TEST_F(Motion, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Counts on the eases being numbered without a gap and on InOutElastic being the last. One
    // added after it would go untested.
    for (int ease = 0; ease <= int(Ease::InOutElastic); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples lie a thousandth apart, so the bound allows a slope of about
            // 20, while a sudden jump of more than 0.02 fails.
            ASSERT_NEAR(Eased(Ease(ease), float(step) / 1000), Eased(Ease(ease), float(step + 1) / 1000), 0.02) << ease;
        }
    }
    EXPECT_EQ(ParseEase("OutQuint"), Ease::OutQuint);
}

TEST_F(Motion, ChangingStatePutsBackWhatTheLastOneMoved) {
    SceneObject& object = root.AddChild("a");
    SceneObject& icon = object.AddChild("Icon", {.at = {0, 5}});
    auto& animator = object.Add<Animator>();
    animator.AddState("Rise", {1, {{"Icon", Clip::Property::Y, {{0, 0}, {1, 40, Ease::Linear}}}}},
                      Animator::Repeat::Loop);
    animator.AddState("Default", {});
    animator.Play("Rise");
    Play(1.5F);
    // Half a second into the second loop the clip stands at 40 * 0.5 = 20. The track's value
    // replaces the 5 the icon was placed with; added to it, it would give 25.
    EXPECT_NEAR(icon.place.at.y, 20, 0.01);
    animator.Play("Default");
    // No frame has been played since, so the change of state itself must put the value back.
    EXPECT_EQ(icon.place.at.y, 5);
}

TEST_F(Motion, ATrackFindsTheSameKeyFromWhereItLastLookedAsBySearching) {
    // Two keys at one time make a jump there.
    const Clip::Track track{.keys = {{0.2F, 1}, {0.5F, 4, Ease::OutCubic}, {0.5F, -2}, {0.8F, 3, Ease::Linear}}};
    std::vector<float> times;
    // Time runs forward and then starts over, as in a looping clip, so the remembered key must be
    // found again after a step back too.
    for (int loop = 0; loop < 3; ++loop) {
        for (float time = 0; time < 1; time += 0.07F) times.push_back(time);
    }
    for (const Clip::Keyframe& key : track.keys) {
        // The nearest floats on both sides of a key are where choosing the wrong neighbour would
        // show, above all at the jump at 0.5.
        times.insert(times.end(), {std::nextafter(key.time, 0.0F), key.time, std::nextafter(key.time, 1.0F)});
    }
    times.insert(times.end(), {-1, 0.9F, 0.3F, 2, 0.1F, 0.5F, 0.21F, 0.79F, 0.8F, 0.2F});
    std::size_t next = 0;
    // next carries over from one time to the next without a reset, and the two ways must agree
    // exactly, not merely nearly.
    for (const float time : times) EXPECT_EQ(track.ValueAt(time, next), track.ValueAt(time)) << time;
    // Points beyond the track's four keys, so the lookup may not take the remembered place on
    // trust.
    std::size_t stale = 9;
    EXPECT_EQ(track.ValueAt(0.6F, stale), track.ValueAt(0.6F));
}

TEST_F(Motion, ARigReportsEventsAndEndsAndMayBeRestartedFromThem) {
    auto data = std::make_shared<RigData>();
    data->bones = {{.name = "box"}, {.name = "lid", .parent = "box"}};
    data->clips["open"] = std::make_shared<Clip>(Clip{0.5F, {}, {{0.2F, "pop"}}});
    data->clips["idle"] = std::make_shared<Clip>(Clip{1});
    Rig& rig = Rig::Build(root, "gift", data);
    rig.EventRaised.Connect(rig, [&](const std::string& name) { trace.push_back(name); });
    rig.Completed.Connect(rig, [&](const std::string& clip) {
        trace.push_back(clip);
        // Starts the next clip from within the signal that the end of the first one emits.
        if (clip == "open") rig.Play(0, "idle", true);
    });
    rig.Play(0, "open", false);
    // "pop" comes at 0.2 s and "open" ends at 0.5 s. The looping "idle" then reports a round at
    // 1.5 s and at 2.5 s, and the next would come at 3.5 s.
    Play(2.7F);
    EXPECT_EQ(Take(), (Trace{"pop", "open", "idle", "idle"}));
    EXPECT_TRUE(root.Find("box/lid"));
}

}  // namespace
}  // namespace dwellmix
