/*
 * Sends pointer, wheel, key and text input to a bare stage and checks which object answers, in
 * what order and with what result. Handlers and buttons write into one trace, so a single
 * expectation can cover several objects. Slide is the usual gesture: a press, ten moves with a
 * frame after each, and a release. Places count from the middle of the parent unless anchored
 * otherwise, with y growing upwards, so the expected numbers follow from sizes and offsets.
 * Drawing, layout and decoding ahead are checked on the same tree.
 */
#include <atomic>
#include <limits>
#include <thread>

#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/layout_group.h"
#include "platform/scene/widgets/scroll_view.h"
#include "platform/scene/widgets/slider.h"
#include "platform/scene/widgets/text_input.h"
#include "tests/platform/scene/bare_stage.h"

namespace dwellmix {
namespace {

struct Cell : Witness, IHoverHandler, IDropHandler {
    using Witness::Witness;
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnDrop(const PointerEvent& event) override { Note("takes " + event.dragged->name); }
};

struct Piece : Witness, IDragHandler, IClickHandler {
    using Witness::Witness;
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent&) override {
        Note("begin");
        // Lets the pointer find what lies beneath the piece; otherwise the piece itself would be
        // in the way of its drop. The end of the drag does not undo this, so a test that drags the
        // same piece again must.
        Object().ignoresPointer = true;
    }
    void OnDrag(const PointerEvent& event) override { Object().SetPosition(event.position); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class Widgets : public BareStage {
protected:
    // Plays no frame after the release, so the caller sees the state at that very moment. With
    // both points equal it is a click.
    void Slide(Vec2 from, Vec2 to) {
        // Gives what the test has just built a frame to be laid out before the press looks for it.
        Play(kFrame);
        stage.PointerDown(from);
        for (int step = 1; step <= 10; ++step) {
            stage.PointerMove(Lerp(from, to, float(step) / 10));
            Play(kFrame);
        }
        stage.PointerUp(to);
    }
    SceneObject& AddButton(SceneObject& parent, const std::string& name, const Placement& place) {
        auto& button = parent.AddChild(name, place).Add<Button>();
        // Copies the name into the handler, as the caller's string may be gone by the time of the
        // click.
        return button.OnClick(button, [this, name] { trace.push_back(name); }).Object();
    }
};

TEST_F(Widgets, ADropReachesTheCellBeneathBeforeTheDragEnds) {
    root.AddChild("far", {{200, 0}, {100, 100}}).Add<Cell>(trace);
    SceneObject& home = root.AddChild("home", {.size = {100, 100}}).Add<Cell>(trace).Object();
    home.AddChild("piece", {.size = {100, 100}}).Add<Piece>(trace);

    // A move of about 7 units still counts as a click. The piece lies on top, yet home, its
    // parent, hears the pointer enter.
    Slide({0, 0}, {5, 5});
    EXPECT_EQ(Take(), (Trace{"home enter", "piece click"}));
    // The pointer moves by 20 units a step: at 60 it has left home, which ends at 50, and at 160
    // it is over far, which begins at 150.
    Slide({0, 0}, {200, 0});
    EXPECT_EQ(Take(), (Trace{"piece begin", "home exit", "far enter", "far takes piece", "piece end"}));
}

TEST_F(Widgets, LosingFocusEndsADragWithoutADrop) {
    SceneObject& cell = root.AddChild("cell", {.size = {500, 500}}).Add<Cell>(trace).Object();
    cell.AddChild("piece", {.size = {100, 100}}).Add<Piece>(trace);
    Play(kFrame);
    stage.PointerDown({0, 0});
    stage.PointerMove({50, 0});
    // The cell beneath would take a drop at this point, so a trace without "takes" shows that none
    // was made. The release that follows finds no drag left to end.
    stage.SetFocused(false);
    stage.PointerUp({50, 0});
    EXPECT_EQ(Take(), (Trace{"cell enter", "piece begin", "piece end"}));
}

// Whoever follows what the player's moves may have changed looks only at the presses that some handler heard.
TEST_F(Widgets, APressCountsAsHeardWhenAnyHandlerHearsItFromItsPressToItsEnd) {
    root.AddChild("cell", {{300, 0}, {100, 100}}).Add<Cell>(trace);
    root.AddChild("piece", {{-300, 0}, {100, 100}}).Add<Piece>(trace);
    root.AddChild("plain", {{0, 300}, {100, 100}}).SetTakesPointer(true);
    const PointerRouter& pointer = stage.Pointer();
    // In the last row the press starts on nothing, but the cell hears the pointer enter while it
    // is held, and that is enough to count.
    const struct {
        const char* press;
        Vec2 from, to;
        bool heard;
    } cases[] = {
        {"on nothing", {0, 0}, {0, 0}, false},
        {"on what takes the pointer but has no handler", {0, 300}, {0, 300}, false},
        {"a click", {-300, 0}, {-300, 0}, true},
        {"a drag", {-300, 0}, {0, 0}, true},
        {"from nothing over a cell", {0, 0}, {300, 0}, true},
    };
    for (const auto& c : cases) {
        // The counter runs on from case to case, so only the difference counts: one for a press
        // that was heard, however many handlers heard it.
        const int before = pointer.HeardPresses();
        Slide(c.from, c.to);
        Play(kFrame);
        EXPECT_EQ(pointer.HeardPresses() - before, c.heard ? 1 : 0) << c.press;
        SceneObject& piece = *root.Find("piece");
        // A drag leaves the piece where it was dropped and deaf to the pointer, which would spoil
        // the cases after it.
        piece.SetPosition({-300, 0});
        piece.ignoresPointer = false;
    }
    const int before = pointer.HeardPresses();
    stage.PointerDown({-300, 0});
    stage.PointerMove({-200, 0});
    stage.SetFocused(false);
    EXPECT_EQ(pointer.HeardPresses() - before, 1) << "a drag that the window's losing focus ends";
}

TEST_F(Widgets, OrderClipsAndClearPixelsDecideWhatIsHit) {
    SceneObject& raised = AddButton(root, "raised", {.size = {100, 100}});
    SceneObject& window = root.AddChild("window", {.size = {200, 200}});
    SceneObject& later = AddButton(window, "later", {.size = {400, 400}});
    window.clipsChildren = true;
    EXPECT_EQ(stage.ObjectAt({0, 0}), &later);
    // later reaches as far as x = 200, but its window clips it at 100.
    EXPECT_EQ(stage.ObjectAt({150, 0}), nullptr);

    // Puts raised above later, though it comes earlier in the tree. At the threshold set below
    // only the left half of its picture counts, so x = -20 finds raised and x = 20 falls through
    // to later.
    raised.sortingOrder = 1;
    raised.Add<Image>(MakeSprite("left half", {2, 1, {0, 0, 0, 255, 0, 0, 0, 0}})).alphaHitThreshold = 0.1F;
    later.Add<Image>(nullptr, Image::Fit::Plain);
    EXPECT_EQ(stage.ObjectAt({-20, 0}), &raised);
    EXPECT_EQ(stage.ObjectAt({20, 0}), &later);

    // Alpha multiplies down the tree, so later is drawn at 0.5 * 0.5 = 0.25. It comes first and
    // has no picture of its own, while raised, with the higher order, is drawn last.
    root.alpha = window.alpha = 0.5F;
    const auto& commands = stage.Draw().commands;
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_EQ(commands[0].tint.a, 0.25F);
    EXPECT_EQ(commands[0].clip, Rect::Around({0, 0}, {200, 200}));
    EXPECT_TRUE(commands[1].picture);
}

// The pointer's walk passes by a branch in which nothing takes it, so each branch must know what comes and goes.
TEST_F(Widgets, WhatTakesThePointerIsHitDeepInABranchAndWhereverItMoves) {
    SceneObject& shelf = root.AddChild("shelf", {.size = {100, 100}});
    // Names the inner of the two boxes, so the button added below lies three levels under the
    // shelf.
    SceneObject& box = shelf.AddChild("box", Placement::Fill()).AddChild("box", Placement::Fill());
    EXPECT_EQ(stage.ObjectAt({0, 0}), nullptr);
    SceneObject& button = AddButton(box, "button", Placement::Fill());
    EXPECT_EQ(stage.ObjectAt({0, 0}), &button);

    SceneObject& other = root.AddChild("other", {{300, 0}, {100, 100}}).AddChild("inner", Placement::Fill());
    button.SetParent(other);
    // A change of parent keeps the object where it stood on the stage, so it has to be placed over
    // its new parent by hand.
    button.place = Placement::Fill();
    EXPECT_EQ(stage.ObjectAt({300, 0}), &button);
    // The shelf must have forgotten the button that left, or the walk would go on entering it for
    // nothing.
    EXPECT_FALSE(shelf.BranchTakesPointer());
    box.SetTakesPointer(true);
    EXPECT_EQ(stage.ObjectAt({0, 0}), &box);

    button.SetTakesPointer(false);
    EXPECT_EQ(stage.ObjectAt({300, 0}), nullptr);
    box.Destroy();
    Play(kFrame);
    EXPECT_FALSE(root.BranchTakesPointer());
}

TEST_F(Widgets, OnlyAStageThatIsDrawnFrameAfterFrameDecodesItsLargePicturesAhead) {
    const auto main = std::this_thread::get_id();
    // Counts the decodes that run on another thread than the test's. It is atomic because it is
    // written from there.
    std::atomic<int> elsewhere = 0;
    // The picture gives its size as 800 by 800, though the bitmap decoded here is a single pixel.
    const auto large = std::make_shared<Picture>("large", Vec2{800, 800}, Insets{}, [&] {
        elsewhere += std::this_thread::get_id() != main;
        return Bitmap{1, 1, {0, 0, 0, 255}};
    });
    SceneObject& screen = root.AddChild("screen");
    screen.AddChild("picture").Add<Image>(large);
    screen.SetActive(false);

    Play(kFrame);
    // Nothing has been drawn yet, so this hands no work to another thread and the decode below
    // runs on this one.
    DecodeAhead(screen);
    large->Decode();
    EXPECT_EQ(elsewhere, 0);

    stage.Draw();
    Play(kFrame);
    DecodeAhead(screen);
    // Has to wait for the decode begun elsewhere, or the count could be read before it has gone
    // up.
    large->Decode();
    EXPECT_EQ(elsewhere, 1);
}

TEST_F(Widgets, AGridClosesUpAroundHiddenChildren) {
    SceneObject& grid = root.AddChild("grid");
    grid.Add<LayoutGroup>(2, LayoutOptions{.spacing = {10, 20}, .fitContent = true});
    for (const char* name : {"a", "hidden", "b", "c"}) grid.AddChild(name, {.size = {100, 50}});
    grid.Find("hidden")->SetActive(false);
    Play(kFrame);
    // Three visible children in two columns make 2 * 100 + 10 = 210 by 2 * 50 + 20 = 120.
    EXPECT_EQ(grid.Size(), Vec2(210, 120));
    // b moves up into the cell that hidden would have taken: x is 105 - 50 = 55 and y is 60 - 25 =
    // 35. c then starts the second row.
    EXPECT_EQ(grid.Find("b")->Position(), Vec2(55, 35));
    EXPECT_EQ(grid.Find("c")->Position(), Vec2(-55, -35));
}

TEST_F(Widgets, AListGlidesOnAfterAFlingStaysWithinItsEndsAndClicksNothing) {
    SceneObject& window = root.AddChild("list", {.size = {200, 400}});
    SceneObject& content = window.AddChild("content");
    content.Add<LayoutGroup>(LayoutGroup::kColumn, LayoutOptions{.fitContent = true});
    for (int row = 0; row < 20; ++row) AddButton(content, std::to_string(row), {.size = {200, 100}});
    auto& list = window.Add<ScrollView>(content, Axis::Vertical);

    Slide({0, 0}, {0, 100});
    // Exactly the distance dragged, as no frame has passed since the release in which the list
    // could glide.
    EXPECT_EQ(list.Offset(), 100);
    EXPECT_EQ(stage.SecondsUntilDue(), 0);
    Play(3);
    // The glide carries the list more than another 100 units past the point of release.
    EXPECT_GT(list.Offset(), 200);

    stage.Wheel({0, 0}, 100);
    // Flings the list back towards its start, where the glide must stop at 0 rather than run past
    // it, and then let the stage rest.
    Slide({0, 0}, {0, -150});
    Play(3);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_EQ(stage.SecondsUntilDue(), std::numeric_limits<double>::infinity());
    // Both drags began on a button, but a press that scrolls the list clicks none.
    EXPECT_EQ(Take(), Trace{});

    // Row 12 starts at least 1200 units down, far outside the 400 of the window, so the click
    // below finds it only if the offset is right.
    list.SetOffset(list.OffsetCentring(*content.Find("12")));
    Slide({0, 0}, {0, 0});
    EXPECT_EQ(Take(), Trace{"12"});
}

TEST_F(Widgets, ASliderFollowsThePointerToItsEnds) {
    SceneObject& bar = root.AddChild("bar", {.size = {200, 20}});
    auto& slider = bar.Add<Slider>();
    bar.Add<SliderGrip>();
    Slide({0, 0}, {50, 0});
    // The bar reaches from -100 to 100, so x = 50 gives (50 + 100) / 200 = 0.75.
    EXPECT_EQ(slider.Value(), 0.75F);
    Slide({0, 0}, {-500, 0});
    // The pointer is released far beyond the left end, where the value stops at 0.
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Widgets, AFieldEditsWholeCharactersUpToItsLimit) {
    SceneObject& field = root.AddChild("field", {.size = {200, 50}});
    auto& input = field.Add<TextInput>();
    input.label = field.Add<Text>();
    input.maxLength = 4;
    // The field has not been clicked yet, so this text must not turn up in it.
    stage.TextEntered("unheard");
    Slide({0, 0}, {0, 0});

    // Text still being composed shows in the label, with the caret behind it, but is not in the
    // text that remains at the end.
    stage.TextComposed("ni");
    EXPECT_EQ(input.label->GetText(), "ni|");
    stage.TextEntered("日本\n");
    // The line break is dropped, leaving two characters, and the caret steps between them.
    // Backspace then removes the whole first character, though it takes three bytes in UTF-8.
    stage.KeyDown(Key::Left);
    stage.KeyDown(Key::Backspace);
    // One character is left and the limit is 4, so three of these fit in front of it and the z is
    // dropped. The limit counts characters: the result is 7 bytes long.
    stage.TextEntered("жxyz");
    EXPECT_EQ(input.GetText(), "жxy本");

    // A click outside the field takes the focus from it, and with it the area for text input.
    Slide({500, 0}, {500, 0});
    EXPECT_FALSE(stage.TextInputArea());
}

}  // namespace
}  // namespace dwellmix
