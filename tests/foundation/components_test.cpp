/*
 * Checks the small reusable parts of the scenes: pooled objects and their timed return, the panel
 * stack, singletons, swipes, text effects and translated labels. Each test builds bare objects in
 * an otherwise empty game, runs it for a set time and looks at the result. Pooled copies are
 * numbered in order of creation, so a name such as Thing_00 tells whether a copy was reused or
 * newly made.
 */
#include <gmock/gmock.h>

#include "foundation/toolkit/auto_despawn.h"
#include "foundation/toolkit/kv_event_manager.h"
#include "foundation/toolkit/kv_swipe_zone.h"
#include "foundation/toolkit/smart_pool.h"
#include "foundation/widgets/base_panel.h"
#include "foundation/widgets/drop_item_fly.h"
#include "foundation/widgets/language.h"
#include "foundation/widgets/text_animation.h"
#include "foundation/widgets/vertex_reveal_animation.h"
#include "platform/scene/particle_emitter.h"
#include "platform/scene/widgets/text.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {
namespace {

using namespace Korvane::Tools;

class Components : public testing::Test {
protected:
    Components() { StartManagersOnly(game, PreparedSave()); }

    template <class T>
    T& Make() {
        return game.Scene().AddChild("Object", {.size = {600, 600}}).Add<T>();
    }
    // Describes an object named "Thing" with one component, for the pool to build whenever it has
    // no copy to reuse.
    template <class T>
    static Template Holding() {
        return {"Thing", [](SceneObject& parent) -> SceneObject& { return parent.AddChild("").Add<T>().Object(); }};
    }

    HeadlessGame game;
};

TEST_F(Components, ThePoolHandsEachCopyOutOnce) {
    auto& pool = SmartPool::Instance();
    const Template thing = Holding<Component>();
    SceneObject& first = pool.Spawn(thing, game.Scene());
    first.scale = Vec2{3};
    SmartPool::Despawn(&first);
    // A copy returned twice must be stored once. Otherwise the next two spawns would both hand out
    // the same object, and the second would not be the new Thing_01.
    SmartPool::Despawn(&first);
    SmartPool::Despawn(nullptr);

    EXPECT_EQ(&pool.Spawn(thing, game.Scene()), &first);
    // The scale changed by the last user is reset when the copy is handed out again.
    EXPECT_EQ(first.scale, Vec2{1});
    EXPECT_EQ(pool.Spawn(thing, game.Scene()).name, "Thing_01");

    SmartPool::Despawn(&first);
    // Destroys a copy while it waits in the pool. The next spawn has to pass over it and build
    // Thing_02.
    first.Destroy();
    EXPECT_EQ(pool.Spawn(thing, game.Scene()).name, "Thing_02");
}

TEST_F(Components, AFlightEndsAtItsTargetAndReturnsToThePool) {
    SceneObject& icon = SmartPool::Instance().Spawn(Holding<DropItemFly>(), {-800, -400}, 0);
    std::vector<Vec2> landings;
    // The callback notes where the icon is at the moment of landing, before the pool takes it
    // back.
    icon.Get<DropItemFly>()->DOMove({700, 450}, 1, [&] { landings.push_back(icon.Position()); });
    game.Run(3, 0.9F);
    game.Run(1);
    ASSERT_EQ(landings.size(), 1U);
    EXPECT_LT(Distance(landings[0], {700, 450}), 0.01F);
    EXPECT_EQ(icon.Parent(), &SmartPool::Instance().Container());
}

TEST_F(Components, ADelayedDespawnRunsEachTimeTheCopyIsShown) {
    // The second turn gets the same copy, so the delay has to start again when it is shown, not
    // just when it is built.
    for (int turn = 0; turn < 2; ++turn) {
        SceneObject& copy = SmartPool::Instance().Spawn(Holding<AutoDeActiveAfterDelay>(), game.Scene());
        game.Step(2);
        EXPECT_EQ(copy.name, "Thing_00");
        EXPECT_FALSE(copy.IsActive());
    }
}

TEST_F(Components, SparksGoBackOnceTheLastHasDiedAndAStreamOnlyOnceStopped) {
    const Template burst{"Sparks", [](SceneObject& parent) -> SceneObject& {
                             SceneObject& made = parent.AddChild("", {.size = {100, 100}});
                             // Sparks live 0.5 to 0.8 seconds. At 0.7 the object must still be
                             // there, and at 0.9 the longest possible life is over.
                             made.Add<ParticleEmitter>(ParticleOptions{.burst = 6, .lifetime = {0.5F, 0.8F}});
                             made.Add<AutoDespawnParticle>();
                             return made;
                         }};
    for (int turn = 0; turn < 2; ++turn) {
        SceneObject& copy = SmartPool::Instance().Spawn(burst, game.Scene());
        game.Run(0.7);
        EXPECT_TRUE(copy.IsActive());
        game.Run(0.2);
        EXPECT_FALSE(copy.IsActive());
        EXPECT_EQ(copy.name, "Sparks_00");
    }

    auto& stream =
        game.Scene().AddChild("Stream").Add<ParticleEmitter>(ParticleOptions{.rate = 20, .lifetime = {0.5F, 0.5F}});
    stream.Object().Add<AutoDeactiveParticle>();
    // New sparks keep coming, so the stream stays active well past one lifetime. After Stop the
    // last spark dies within 0.5 seconds.
    game.Run(3);
    EXPECT_TRUE(stream.Object().IsActive());
    stream.Stop();
    game.Run(0.6);
    EXPECT_FALSE(stream.Object().IsActive());
}

TEST_F(Components, ATutorialOnTopFreezesThePanelStack) {
    // The stack is shared by all panels, so entries from earlier use are cleared first.
    BasePanel::ClearStack();
    auto &a = Make<BasePanel>(), &b = Make<BasePanel>(), &tutorial = Make<BasePanel>();
    a.OnHide();
    a.OnShow(PanelType::Sharing);
    tutorial.OnShow(PanelType::Tutorial);
    // While the tutorial is on top, showing and hiding another panel leaves the stack as it was.
    b.OnShow(PanelType::LanguagesPanel);
    b.OnHide();
    EXPECT_EQ(BasePanel::GetCurrentBasePanel(), &tutorial);

    tutorial.OnHide();
    // Showing with none keeps the type the panel was given before, here LanguagesPanel.
    b.OnShow(PanelType::none);
    EXPECT_TRUE(BasePanel::IsShowing(PanelType::LanguagesPanel));
    // The stack holds a, then b. Hiding takes off the top entry whichever panel asks, so b goes
    // and a becomes the current one.
    a.OnHide();
    EXPECT_EQ(BasePanel::GetCurrentBasePanel(), &a);
}

TEST_F(Components, EachKindOfSingletonHasItsWinner) {
    struct Last : Singleton<Last> {};
    struct First : PersistentSingleton<First> {};
    struct Newest : PersistentHumbleSingleton<Newest> {};
    Make<Last>();
    const Ref<First> first = Make<First>();
    const Ref<Newest> older = Make<Newest>();
    // The step lets the first three start before their rivals are made. After that the later Last
    // takes over, the later First is destroyed, and the older Newest is destroyed.
    game.Step();
    const Ref<Last> last = Make<Last>();
    const Ref<First> second = Make<First>();
    const Ref<Newest> newer = Make<Newest>();
    game.Step(2);
    EXPECT_EQ(&Last::Instance(), last);
    EXPECT_EQ(&First::Instance(), first);
    EXPECT_EQ(&Newest::Instance(), newer);
    EXPECT_FALSE(second || older);
}

TEST_F(Components, ASwipeIsPublishedAndAPressIsNot) {
    struct : Tracked, KVEventListener<KVSwipeEvent> {
        std::vector<KVPossibleSwipeDirections> heard;
        void OnKVEvent(const KVSwipeEvent& swipe) override { heard.push_back(swipe.SwipeDirection); }
    } listener;
    EventRegister::KVEventStartListening(listener);
    auto& zone = Make<KVSwipeZone>();
    zone.MouseMode = true;
    int presses = 0;
    zone.ZonePressed.Connect(zone, [&] { ++presses; });
    game.Step();
    // The moves of about 200 are swipes, and the slight slant of the second still counts as left.
    // The move of 50 is too short for a swipe and too long for a press, while 5 is a press.
    for (const Vec2 end : {Vec2(0, 200), Vec2(-200, 10), Vec2(50, 0), Vec2(5, 0)}) {
        game.PressAt({0, 0});
        game.MoveTo(end);
        game.Release();
    }
    EXPECT_THAT(listener.heard, testing::ElementsAre(KVPossibleSwipeDirections::Up, KVPossibleSwipeDirections::Left));
    EXPECT_EQ(presses, 1);
}

TEST_F(Components, ARevealEndsByItselfEvenOnTrailingSpaces) {
    auto& text = Make<Text>();
    // The trailing space has nothing to draw, and the reveal must still count it and finish.
    text.SetText("Hi ");
    auto& reveal = text.Object().Add<VertexRevealAnimation>();
    int completions = 0;
    reveal.OnCompleteAnimationFadeIn.Connect(reveal, [&] { ++completions; });
    game.Step();
    reveal.StartAnimateVertexFadeInColors();
    game.Run(0.3);
    // The first letter has made one step of 50 out of 255 while the third has not begun, since the
    // letters fade in one after another.
    EXPECT_FLOAT_EQ(text.characterTints.at(0).a, 50.F / 255);
    EXPECT_EQ(text.characterTints.at(2).a, 0);
    game.Run(3);
    EXPECT_THAT(text.characterTints, testing::Each(kWhite));
    EXPECT_EQ(completions, 1);
}

TEST_F(Components, DotsStartAgainWithANewText) {
    auto& text = Make<Text>();
    auto& dots = text.Object().Add<TextAnimation>();
    game.Run(0.6);
    // Spaces stand in for the dots not yet shown, which keeps the text at a constant length.
    EXPECT_EQ(text.GetText(), "Loading.. ");
    dots.SetText("Wait");
    EXPECT_EQ(text.GetText(), "Wait   ");
}

TEST_F(Components, LabelsFollowTheXmlTableOfTheLanguage) {
    // A line break at the end of a value is dropped, elements other than item are skipped, and the
    // later of two equal keys wins.
    const auto table = Language::ReadXML(
        "<?xml version='1.0'?><r><item key='lf'>one\n</item><other key='x'/>"
        "<item key='crlf'>old</item><item key='crlf'>two\r\n</item></r>");
    EXPECT_EQ(table, (Language::Dictionary{{"lf", "one"}, {"crlf", "two"}}));

    // In this raw string \n is a backslash and a letter. The label turns it into a real line break
    // and trims the spaces around the text.
    game.SetPackaged("Languages/vn.xml", R"(<?xml version="1.0"?><r><item key="ShowLog"> Xin\nchào </item></r>)");
    auto& text = Make<Text>();
    text.Object().Add<LabelLanguages>().KEY = "ShowLog";
    game.Step();
    EXPECT_EQ(text.GetText(), "Log");
    platform::Localisation().SetLanguage("Vietnamese");
    EXPECT_EQ(text.GetText(), "Xin\nchào");
}

}  // namespace
}  // namespace dwellmix
