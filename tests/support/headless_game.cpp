/*
 * Drives a game inside the test process: the player's actions hand input to the stage and then
 * play frames, so the game has had time to react when they return. All frames go through
 * PlayFrame, which moves the virtual clock and the game together. Actions on a target first run
 * frames until it can be tapped, and throw if it stays out of reach. The game lives in an optional
 * that StartEmpty fills and Kill empties, and calls that need it throw while it is empty.
 */
#include "tests/support/headless_game.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

// Game time, not real time: at 60 frames a second a target gets 180 frames to come within reach.
constexpr double kPatienceSeconds = 3;
constexpr int kDragFrames = 6;

std::vector<std::string> ShownTexts(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const Text* text : object.GetAllInChildren<Text>()) {
        if (IsShown(text->Object())) texts.push_back(text->GetText());
    }
    return texts;
}

// A hidden object ends the descent, so nothing below it is listed either. The empty string padded
// to twice the depth makes the indent: six spaces at depth 3.
void DescribeBelow(SceneObject& object, int depth, std::string& tree) {
    if (!IsShown(object)) return;
    const Text* text = object.Get<Text>();
    tree += fmt::format("{:{}}{}{}\n", "", depth * 2, object.name, text ? " \"" + text->GetText() + '"' : "");
    for (SceneObject* child : object.Children()) DescribeBelow(*child, depth + 1, tree);
}

}  // namespace

void HeadlessGame::Start() {
    StartEmpty();
    game_->Launch();
    Step();
}

void HeadlessGame::StartEmpty() {
    if (game_) throw std::logic_error("The game is already running");
    game_.emplace(Facilities());
    GetStage().SetScreenSize(ScreenSizeFor(windowSize));
}

void HeadlessGame::Close() {
    Running().Close();
    Kill();
}

// The game is destroyed before Reboot touches the facilities it was built on. Unlike Close, this
// also works when no game is running.
void HeadlessGame::Kill() {
    game_.reset();
    Reboot();
}

void HeadlessGame::Restart(double secondsAway) {
    Close();
    // The clock moves while no game exists, so the new one meets the whole gap at its launch.
    clock.Advance(secondsAway);
    Start();
}

Game& HeadlessGame::Running() {
    if (!game_) throw std::logic_error("The game has not been started");
    return *game_;
}

// The clock moves first, so the game reads the time at which the frame ends. A hook that kills the
// game makes the next frame throw, and one that starts a game is entered again from within, since
// Start plays a frame.
void HeadlessGame::PlayFrame(float seconds) {
    clock.Advance(seconds);
    Running().Step(seconds);
    if (afterEachFrame) afterEachFrame();
}

void HeadlessGame::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) PlayFrame(kFrameSeconds);
}

// Rounds to whole frames: 1 second in frames of 0.25 plays 4, and 0.1 second plays none.
void HeadlessGame::Run(double seconds, float frameSeconds) {
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) PlayFrame(frameSeconds);
}

long HeadlessGame::RunAtRest(double seconds) {
    long frames = 0;
    for (double left = seconds; left > 0; ++frames) {
        // The limit to what is left applies last, so the final frame may be shorter than
        // kFrameSeconds. With 10 seconds to play and the next frame due in 4, then in 30, the
        // frames last 4 and 6 seconds.
        const double frame = std::min(std::max(SecondsUntilDue(), double(kFrameSeconds)), left);
        PlayFrame(float(frame));
        left -= frame;
    }
    return frames;
}

bool HeadlessGame::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still tests it once.
    for (long frames = std::lround(maxSeconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

SceneObject& HeadlessGame::WaitFor(const Target& target, double maxSeconds) {
    if (!RunUntil([&] { return IsShown(target); }, maxSeconds)) Refuse("see", target, target.WhyUnreachable());
    return Find(target);
}

void HeadlessGame::WaitForScene(std::string_view name, double maxSeconds) {
    const Scenes& scenes = GetStage().Scenes();
    if (!RunUntil([&] { return scenes.Find(name) && (name == "Loading" || !scenes.Find("Loading")); }, maxSeconds)) {
        Refuse("reach the scene", std::string(name), "the active one is " + Scene().name);
    }
}

void HeadlessGame::GoAway(double seconds) {
    // No frame is played until the game is resumed, so the whole jump falls between two frames,
    // and the Step after it lasts an ordinary frame.
    SetPaused(true);
    clock.Advance(seconds);
    SetPaused(false);
    Step();
}

SceneObject& HeadlessGame::Find(const Target& target) {
    SceneObject* object = target.Best();
    if (!object) Refuse("find", target, "there is no such object");
    return *object;
}

bool HeadlessGame::IsShown(const Target& target) const {
    const SceneObject* object = target.Best();
    // The namespace is spelled out because the member of the same name would hide the free
    // function.
    return object && dwellmix::IsShown(*object);
}

std::string HeadlessGame::TextOf(const Target& target) {
    const auto texts = ShownTexts(Find(target));
    if (texts.empty()) Refuse("read", target, "it shows no text");
    return texts.front();
}

bool HeadlessGame::ShowsText(std::string_view part) {
    for (const std::string& text : ShownTexts(GetStage().Root())) {
        if (text.find(part) != text.npos) return true;
    }
    return false;
}

std::string HeadlessGame::Describe() {
    std::string tree;
    DescribeBelow(GetStage().Root(), 0, tree);
    return tree;
}

void HeadlessGame::SetWindowSize(int width, int height) {
    // Kept even when no game runs, as StartEmpty applies it later. Screenshots take their size
    // from it too.
    windowSize = Vec2(width, height);
    if (!game_) return;
    GetStage().SetScreenSize(ScreenSizeFor(windowSize));
    Step();
}

Bitmap HeadlessGame::Screenshot(std::string_view name) {
    Bitmap picture = platform::ScreenCapture().Capture();
    if (const char* folder = std::getenv("DWELLMIX_SHOTS"); folder && *folder) {
        const auto written =
            WriteFile(fmt::format("{}/{}.png", folder, name), platform::ImageCodec().EncodePng(picture));
        if (!written) throw std::runtime_error(written.Error());
    }
    return picture;
}

Vec2 HeadlessGame::Reach(const Target& target) {
    if (!RunUntil([&] { return CanTap(target); }, kPatienceSeconds)) Refuse("reach", target, target.WhyUnreachable());
    // The point is there to dereference: CanTap has just held, and no frame has been played since.
    return *target.ReachablePoint();
}

void HeadlessGame::Tap(const Target& target) {
    TapAt(Reach(target));
}

void HeadlessGame::TapAt(Vec2 position) {
    PressAt(position);
    Release();
}

void HeadlessGame::Drag(const Target& from, const Target& to) {
    Press(from);
    // The destination is looked for only after the press, so it may be something that the press
    // brings up. It has to be shown, but not free to tap.
    MoveTo(WaitFor(to, kPatienceSeconds).WorldBox().Centre());
    Release();
}

void HeadlessGame::Drag(const Target& from, Vec2 to) {
    Press(from);
    MoveTo(to);
    Release();
}

void HeadlessGame::Press(const Target& target) {
    PressAt(Reach(target));
}

void HeadlessGame::PressAt(Vec2 position) {
    pointer_ = position;
    GetStage().PointerDown(pointer_);
    Step();
}

void HeadlessGame::MoveTo(Vec2 position) {
    const Vec2 start = pointer_;
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Lerps from a copy of the start, as pointer_ changes on the way. From 0 to 60 it visits
        // 10, 20 and so on, and the sixth frame lands exactly on the end.
        pointer_ = Lerp(start, position, float(frame) / kDragFrames);
        GetStage().PointerMove(pointer_);
        Step();
    }
}

void HeadlessGame::Release() {
    GetStage().PointerUp(pointer_);
    Step();
}

void HeadlessGame::Wheel(const Target& target, float notches) {
    GetStage().Wheel(Reach(target), notches);
    Step();
}

void HeadlessGame::Type(std::string_view text) {
    if (!GetStage().TextInputArea()) Refuse("type", std::string(text), "no field has the keyboard");
    GetStage().TextEntered(text);
    Step();
}

void HeadlessGame::PressKey(Key key) {
    GetStage().KeyDown(key);
    Step();
}

void HeadlessGame::Refuse(std::string_view action, const Target& target, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot {} '{}': {}", action, target.Name(), reason));
}

}  // namespace dwellmix
