/*
 * Draws short lists of commands with a real Renderer and reads the pixels back. Capture gives the
 * bitmap of one list, while Draw followed by Shown tells what a run of frames has left in the
 * window. The pictures are made by code, and many of their decoders count their calls, which shows
 * when a texture is kept, made again or made ahead. Tests of partial painting count pixels with a
 * CountingPainter and compare the result with a renderer that painted the same list whole. Where
 * decoding runs on another thread, promises and short sleeps set the order of events.
 */
#include "platform/desktop/renderer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/desktop/painter.h"
#include "platform/desktop/pango_typesetter.h"
#include "platform/desktop/texture_cache.h"
#include "platform/input.h"
#include "tests/support/counting_painter.h"

namespace dwellmix {
namespace {

constexpr std::uint32_t kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kPlainWhite = 0xFFFFFF;
constexpr Rect kEverywhere{{-2000, -2000}, {2000, 2000}};

// Walks the pixels row by row from the top, as the bitmap stores them: with a side of 40, index 45
// is x 5, y 1. Colours are given as 0xRRGGBB, and each pixel is made opaque.
Bitmap Paint(int side, const std::function<std::uint32_t(int, int)>& colourAt) {
    Bitmap bitmap{side, side, {}};
    for (int i = 0; i < side * side; ++i) {
        const std::uint32_t rgb = colourAt(i % side, i / side);
        for (const int shift : {16, 8, 0}) bitmap.rgba.push_back(rgb >> shift & 0xFF);
        bitmap.rgba.push_back(0xFF);
    }
    return bitmap;
}

/// Red and green above, blue and white below.
Bitmap Quarters() {
    return Paint(40, [](int x, int y) { return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kPlainWhite); });
}

// A command whose clip was left at its default gets one that covers everything. That is done for
// this command only, so commands pushed onto the list afterwards have to name their own clip. The
// black box at index 0 gives the parts that the command leaves bare a known colour, and puts the
// command itself at index 1.
DrawList OverBlack(DrawCommand command, Vec2 window = kDesignSize) {
    if (command.clip == Rect{}) command.clip = kEverywhere;
    return {ScreenSizeFor(window), {{.box = kEverywhere, .clip = kEverywhere, .tint = Colour::Hex(kBlack)}, command}};
}

// Uses a new renderer for each call, so no texture from an earlier case takes part.
Bitmap Render(const DrawCommand& command, Vec2 window = kDesignSize / 2.0F) {
    return Renderer(int(window.x), int(window.y)).Capture(OverBlack(command, window));
}

// Gives 0xRRGGBB without the alpha, ready to compare with the constants above.
std::uint32_t Pixel(const Bitmap& shot, int x, int y) {
    const auto* pixel = &shot.rgba.at((std::size_t(y) * shot.width + x) * 4);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

// The world has its origin in the middle and y pointing up, while rows count downwards, hence the
// -1. In a shot of 960 by 540 the origin falls on pixel (480, 270).
std::uint32_t AtWorld(const Bitmap& shot, Vec2 place) {
    const Vec2 size(shot.width, shot.height);
    const Vec2 pixel = (place * Vec2(1, -1) / ScreenSizeFor(size) + 0.5F) * size;
    return Pixel(shot, int(pixel.x), int(pixel.y));
}

// Counts exact matches, so a pixel blended at an edge counts for neither of its two colours.
int Count(const Bitmap& shot, std::uint32_t colour) {
    int count = 0;
    for (int i = 0; i < shot.width * shot.height; ++i) count += Pixel(shot, i % shot.width, i / shot.width) == colour;
    return count;
}

TEST(Renderer, DrawsEachEffectInTheRightQuarters) {
    using C = DrawCommand;
    const struct {
        const char* name;
        C command;
        // Top left, top right, bottom left, bottom right. A turn of 90 degrees goes anticlockwise,
        // so green comes to the top left. An alpha of 0.2 over black leaves 0.2 * 255 = 51, which
        // is 0x33. A radial fill runs anticlockwise from the top, so a quarter of it shows the top
        // left alone.
        std::array<std::uint32_t, 4> quarters;
    } cases[] = {
        {"plain", {}, {kRed, kGreen, kBlue, kPlainWhite}},
        {"turned", {.transform = Transform::From({0, 0}, 90, {1, 1})}, {kGreen, kPlainWhite, kRed, kBlue}},
        {"mirrored", {.transform = Transform::From({0, 0}, 0, {-1, 1})}, {kGreen, kRed, kPlainWhite, kBlue}},
        {"flattened", {.transform = Transform::From({0, 0}, 0, {0, 1})}, {kBlack, kBlack, kBlack, kBlack}},
        {"clipped", {.clip = {{0, 0}, {500, 500}}}, {kBlack, kGreen, kBlack, kBlack}},
        {"tinted", {.tint = Colour::Hex(kRed)}, {kRed, kBlack, kBlack, kRed}},
        {"faded", {.tint = kWhite.WithAlpha(0.2F)}, {0x330000, 0x003300, 0x000033, 0x333333}},
        {"grey", {.grey = true}, {0x4C4C4C, 0x959595, 0x1C1C1C, kPlainWhite}},
        {"from the left", {.fill = 0.5F}, {kRed, kBlack, kBlue, kBlack}},
        {"from below", {.fillMode = FillMode::Vertical, .fill = 0.5F}, {kBlack, kBlack, kBlue, kPlainWhite}},
        {"a quarter turn", {.fillMode = FillMode::Radial, .fill = 0.25F}, {kRed, kBlack, kBlack, kBlack}},
        {"three quarters", {.fillMode = FillMode::Radial, .fill = 0.75F}, {kRed, kBlack, kBlue, kPlainWhite}},
    };
    const Sprite sprite = MakeSprite("quarters", Quarters());
    for (auto [name, command, quarters] : cases) {
        command.picture = sprite.get();
        // The box runs from -100 to 100, so samples at 50 lie in the middle of each quarter, clear
        // of the edges where colours mix.
        command.box = Rect::Around({0, 0}, {200, 200});
        const Bitmap shot = Render(command);
        EXPECT_THAT(quarters, testing::ElementsAre(AtWorld(shot, {-50, 50}), AtWorld(shot, {50, 50}),
                                                   AtWorld(shot, {-50, -50}), AtWorld(shot, {50, -50})))
            << name;
    }
}

TEST(Renderer, NineSlicesKeepTheirBordersAndShowNoSeamsInAnyWindow) {
    // Of the nine parts the middle one is green and the others are red, so the green area in a
    // shot tells how far the middle was stretched.
    const Picture framed("framed", {30, 30}, Insets::All(10), [] {
        return Paint(30, [](int x, int y) { return x / 10 == 1 && y / 10 == 1 ? kGreen : kRed; });
    });
    for (const Vec2 window : {Vec2(1920, 1080), Vec2(1366, 768), Vec2(1023, 767), Vec2(2520, 1080)}) {
        // The odd size and the centre at (0.3, 0.7) put the edges between whole pixels, where
        // slices rounded without regard to each other would part or overlap.
        const Bitmap shot = Render({.picture = &framed, .box = Rect::Around({0.3F, 0.7F}, {601, 303})}, window);
        // A seam that lets two colours mix gives a pixel of some fourth colour, and the sum then
        // falls short of the whole shot.
        EXPECT_EQ(Count(shot, kRed) + Count(shot, kGreen) + Count(shot, kBlack), shot.width * shot.height) << window.x;
        const float scale = window.x / ScreenSizeFor(window).x;
        // The borders keep their 10 units, so of 601 by 303 the middle gets 581 by 283. Dividing
        // by the scale twice turns a count of pixels into an area of the world, and the tolerance
        // leaves room for edges that land on whole pixels.
        EXPECT_NEAR(Count(shot, kGreen) / scale / scale, 581 * 283, 2500) << window.x;
    }
}

TEST(Renderer, APlainBoxAndAPictureThatMeetNeitherOverlapNorPartInAnyWindow) {
    // Two halves of a dimmer, such as the shade beside a spotlight, over white.
    const Sprite shade = MakeSprite("shade", Paint(8, [](int, int) { return kBlack; }));
    const Rect plain{{-300.3F, -100.4F}, {17.37F, 100.6F}};
    const Rect picture{{17.37F, -100.4F}, {301.1F, 100.6F}};
    // Tinting the black picture with half-transparent white only halves its strength, which makes
    // it equal to the plain box beside it.
    const Colour half = kWhite.WithAlpha(0.5F);
    for (const Vec2 window : {Vec2(1280, 720), Vec2(1366, 768), Vec2(1023, 767), Vec2(2560, 1080)}) {
        const DrawList list{ScreenSizeFor(window),
                            {{.box = kEverywhere, .clip = kEverywhere, .tint = Colour::Hex(kPlainWhite)},
                             {.box = plain, .clip = kEverywhere, .tint = Colour::Hex(kBlack).WithAlpha(0.5F)},
                             {.picture = shade.get(), .box = picture, .clip = kEverywhere, .tint = half}}};
        const Bitmap shot = Renderer(int(window.x), int(window.y)).Capture(list);
        const Vec2 size(shot.width, shot.height);
        const auto column = [&](float worldX) {
            return int(std::floor((worldX / ScreenSizeFor(size).x + 0.5F) * size.x));
        };
        const int row = shot.height / 2;
        // Leaves out the outermost columns, which the boxes may cover only in part.
        for (int x = column(plain.min.x) + 2; x < column(picture.max.x) - 1; ++x) {
            // Half black over white is 0x80. An overlap at the join, x 17.37, would come out near
            // 0x40 and a gap near 0xFF, so one row across it shows both faults. One channel is
            // enough, since the shot is grey.
            const std::uint32_t grey = Pixel(shot, x, row) & 0xFF;
            EXPECT_NEAR(grey, 0x80, 2) << window.x << "x" << window.y << " at column " << x;
        }
    }
}

TEST(Renderer, DecodesNothingAgainWhileAPictureMovesPulsesOrLiesHidden) {
    int decodes = 0;
    const Picture counted("counted", {40, 40}, {}, [&] { return ++decodes, Quarters(); });
    Renderer renderer(960, 540);
    DrawCommand command{.picture = &counted, .box = Rect::Around({0, 0}, {400, 400})};

    // Commands are painted in the order of the list, so the swap lays the black box over the
    // picture. A picture that is wholly covered is not decoded at all.
    DrawList hidden = OverBlack(command);
    std::swap(hidden.commands.front(), hidden.commands.back());
    renderer.Draw(hidden);
    EXPECT_EQ(decodes, 0);

    // The scale climbs from 0.8 to 1.19 while the picture also moves, so the size wanted differs
    // from frame to frame. All these frames are drawn from the texture that the first one made.
    for (int frame = 0; frame < 40; ++frame) {
        command.transform = Transform::From(Vec2(frame * 1.3F), 0, Vec2(0.8F + frame * 0.01F));
        renderer.Draw(OverBlack(command));
    }
    EXPECT_EQ(decodes, 1);

    for (int frame = 0; frame < 40; ++frame) renderer.Draw(OverBlack(command));
    EXPECT_EQ(decodes, 2) << "at rest it gets one texture of its exact size";
}

TEST(Renderer, MakesNoTextureForTheSizesThatAPulsePassesThroughAndOneForTheSizeItRestsAt) {
    // Atomic, because the renderer may run this decoder on another thread. The picture is held by
    // a shared pointer for the same reason: the renderer can then keep it alive while it is being
    // made.
    std::atomic<int> decodes = 0;
    const auto pulsing =
        std::make_shared<Picture>("pulsing", Vec2{40, 40}, Insets{}, [&] { return ++decodes, Quarters(); });
    Renderer renderer(960, 540);
    DrawCommand command{.picture = pulsing.get(), .box = Rect::Around({0, 0}, {400, 400})};
    // Slow enough that it shows at each whole pixel for a frame or two, as an item that breathes does.
    for (int frame = 0; frame < 100; ++frame) {
        // The scale swings between 0.97 and 1.03 and takes about 25 frames for each turn, so the
        // run passes through the same sizes about four times.
        command.transform = Transform::From({0, 0}, 0, Vec2(1 + 0.03F * std::sin(float(frame) * 0.25F)));
        renderer.Draw(OverBlack(command));
    }
    // Gives a decode begun on another thread the time to be counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(decodes, 1) << "only its resting size";

    // Rests at a size other than 1, which the pulse only passed through, so it takes a decode of
    // its own. The pixels must then equal those of a new renderer that has never seen another
    // size.
    command.transform = Transform::From({0, 0}, 0, Vec2(1.02F));
    for (int frame = 0; frame < 20; ++frame) renderer.Draw(OverBlack(command));
    EXPECT_EQ(decodes, 2);
    EXPECT_EQ(renderer.Shown().rgba, Renderer(960, 540).Capture(OverBlack(command)).rgba);
}

TEST(Renderer, DecodesAPictureOnceForAllTheSizesThatAFrameShowsItAt) {
    int decodes = 0;
    const Picture counted("counted", {40, 40}, {}, [&] { return ++decodes, Quarters(); });
    // The same picture is shown 400 and 100 units wide in one frame. Each size needs its own
    // texture, but both are made from one decoded bitmap.
    DrawList list = OverBlack({.picture = &counted, .box = Rect::Around({-400, 0}, {400, 400})});
    list.commands.push_back({.picture = &counted, .box = Rect::Around({400, 0}, {100, 100}), .clip = kEverywhere});
    Renderer renderer(960, 540);
    const Bitmap shot = renderer.Capture(list);
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(AtWorld(shot, {-500, 100}), kRed);
    EXPECT_EQ(AtWorld(shot, {420, -20}), kPlainWhite);

    renderer.Capture(list);
    EXPECT_EQ(decodes, 1) << "both sizes are kept";
    // Index 1 is the first picture, as the black box is at 0. Its new size fits neither of the
    // textures kept, and the decoded bitmap did not outlive its frame, so the decoder runs again.
    list.commands[1].box = Rect::Around({400, 0}, {200, 200});
    renderer.Capture(list);
    EXPECT_EQ(decodes, 2) << "a later frame decodes afresh what it has not kept";
}

TEST(Renderer, ShowsAPictureThatHasGrownAsAnExactFrameWouldOnceItRests) {
    // Large enough that its stand-ins are sampled coarsely while it grows.
    const Bitmap gradient = Paint(600, [](int x, int y) { return std::uint32_t(x * 255 / 600) << 16 | (y & 0xFF); });
    // Red grows from left to right and blue from row to row, so a texture that is sampled coarsely
    // or lies slightly off shows up in the comparison of pixels.
    const Picture large("large", {600, 600}, {}, [&] { return gradient; });
    Renderer renderer(960, 540);
    DrawCommand command{.picture = &large, .box = Rect::Around({0, 0}, {1200, 1000})};
    // Ends at a scale of 0.99 and leaves the command there, so the frames below show the picture
    // at rest.
    for (int frame = 0; frame < 20; ++frame) {
        command.transform = Transform::From({0, 0}, 0, Vec2(0.8F + frame * 0.01F));
        renderer.Draw(OverBlack(command));
    }
    const Bitmap exact = Renderer(960, 540).Capture(OverBlack(command));
    // A window sleeps after a frame that painted nothing, unless it was told that a later one would show more.
    int settled = 0;
    for (int frame = 0; frame < 20; ++frame) {
        renderer.Draw(OverBlack(command));
        // A frame may differ from the exact one only while the renderer says that more is to come.
        // Once it says nothing, the window may sleep, and what it shows then would stay.
        if (renderer.Settling() || renderer.LeftForLater()) continue;
        EXPECT_TRUE(renderer.Shown().rgba == exact.rgba) << frame;
        ++settled;
    }
    // Without this the test would also pass if each frame had been skipped above.
    EXPECT_GT(settled, 0);
    EXPECT_TRUE(renderer.Shown().rgba == exact.rgba);
}

TEST(Renderer, OnlyWhatIsFadingInWaitsBehindASlowPicture) {
    std::string decoded;
    const auto slow = [&](char name) {
        return Picture("slow", {40, 40}, {}, [&decoded, name] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return decoded += name, Quarters();
        });
    };
    const Picture a = slow('a'), b = slow('b'), c = slow('c');
    const Rect box = Rect::Around({0, 0}, {40, 40});
    // The first picture is fading in and takes up the frame's time, so the second, also at half
    // alpha, is left for the next frame. The third is opaque and cannot wait: its absence would
    // show, whereas a fade may start a frame late.
    DrawList list = OverBlack({.picture = &a, .box = box, .tint = kWhite.WithAlpha(0.5F)});
    list.commands.push_back({.picture = &b, .box = box, .clip = kEverywhere, .tint = kWhite.WithAlpha(0.5F)});
    list.commands.push_back({.picture = &c, .box = box, .clip = kEverywhere});
    Renderer renderer(960, 540);
    renderer.Draw(list);
    EXPECT_EQ(decoded, "ac");
    renderer.Draw(list);
    EXPECT_EQ(decoded, "acb");
}

TEST(Renderer, DrawsWhatWasDecodedAheadAndNeverDecodesAheadWhatItHasDrawn) {
    std::atomic<int> decodes = 0;
    const Picture ahead("ahead", {40, 40}, {}, [&] { return ++decodes, Quarters(); });
    // The second call finds the work already asked for and adds no decode.
    ahead.DecodeAhead();
    ahead.DecodeAhead();
    const DrawList list = OverBlack({.picture = &ahead, .box = Rect::Around({0, 0}, {480, 480})});
    Renderer renderer(960, 540);
    EXPECT_EQ(AtWorld(renderer.Capture(list), {-100, 100}), kRed);
    EXPECT_EQ(decodes, 1);

    // The renderer has its texture by now, so decoding ahead once more would be wasted, and the
    // count stays at 1.
    ahead.DecodeAhead();
    EXPECT_EQ(AtWorld(renderer.Capture(list), {100, -100}), kPlainWhite);
    EXPECT_EQ(decodes, 1);
}

TEST(Renderer, TheFirstRendererDrawsThePixelsPreparedForAPictureAndLaterOnesDecodeIt) {
    int decodes = 0;
    const Picture prepared("prepared", {40, 40}, {}, [&] { return ++decodes, Quarters(); });
    // The prepared pixels are green all over while the decoder would give quarters, so the colour
    // at the top left tells which of the two was drawn: green for prepared, red for decoded.
    TextureCache::Prepare(prepared, Surface(Paint(40, [](int, int) { return kGreen; })));
    // At whatever size it is shown, as the backdrop of the title is in windows of other sizes.
    for (const Vec2 size : {Vec2(480, 480), Vec2(960, 960)}) {
        const DrawList list = OverBlack({.picture = &prepared, .box = Rect::Around({0, 0}, size)});
        EXPECT_EQ(AtWorld(Renderer(960, 540).Capture(list), {-100, 100}), kGreen) << size.x;
        EXPECT_EQ(decodes, 0) << size.x;
        // The renderer above has used up the prepared pixels, so they are handed over again for
        // the next size and, after the last turn, for the two renderers below.
        TextureCache::Prepare(prepared, Surface(Paint(40, [](int, int) { return kGreen; })));
    }
    const DrawList list = OverBlack({.picture = &prepared, .box = Rect::Around({0, 0}, {480, 480})});
    // Both are alive at the same time. The first takes what was prepared, and the second finds
    // nothing left and has to call the decoder.
    Renderer first(960, 540), second(960, 540);
    EXPECT_EQ(AtWorld(first.Capture(list), {-100, 100}), kGreen);
    EXPECT_EQ(AtWorld(second.Capture(list), {-100, 100}), kRed);
    EXPECT_EQ(decodes, 1);
}

TEST(Renderer, TellsWhileAPictureIsBeingDecodedAhead) {
    std::promise<void> release;
    // A plain future can only be moved. A shared one can be copied along with the decoder that
    // captures it.
    const std::shared_future<void> released = release.get_future().share();
    const Picture ahead("ahead", {40, 40}, {}, [released] { return released.wait(), Quarters(); });
    EXPECT_FALSE(ahead.IsDecodingAhead());
    ahead.DecodeAhead();
    EXPECT_TRUE(ahead.IsDecodingAhead());
    // Until this line the decoder cannot finish, so the check before it does not depend on how
    // fast the threads run.
    release.set_value();
    while (ahead.IsDecodingAhead()) std::this_thread::yield();
    EXPECT_EQ(ahead.Decode().width, Quarters().width);
    EXPECT_FALSE(ahead.IsDecodingAhead());
}

/// A picture whose decoding waits until it is let go on, and tells on which thread it ran and on which it died.
struct HeldPicture {
    // Sits in the decoder's captures and so dies with the picture, noting the thread that
    // destroyed it. It is held by a shared pointer so that copying the decoder makes no second
    // witness whose end would be noted too soon.
    struct Witness {
        ~Witness() { *diedOn = std::this_thread::get_id(); }
        std::thread::id* diedOn;
    };

    HeldPicture() {
        auto witness = std::make_shared<Witness>(&diedOn);
        // The decoder captures this, so the struct must stay where it is; its atomic members
        // already keep it from being copied or moved. Within the captures, go is the shared future
        // and no longer the promise.
        sprite =
            std::make_shared<Picture>("held", Vec2{40, 40}, Insets{}, [this, witness, go = go.get_future().share()] {
                decodedOn = std::this_thread::get_id();
                ++decodes;
                // A frame that waits for it would give up after a while, rather than hang the test.
                go.wait_for(std::chrono::seconds(2));
                return Quarters();
            });
    }

    DrawList At(float alpha) const {
        return OverBlack(
            {.picture = sprite.get(), .box = Rect::Around({0, 0}, {480, 480}), .tint = kWhite.WithAlpha(alpha)});
    }

    std::promise<void> go;
    // Written by the thread that decodes and read by the test.
    std::atomic<std::thread::id> decodedOn;
    std::atomic<int> decodes = 0;
    // Declared before sprite and thus destroyed after it, so the witness still has somewhere to
    // write when the struct itself ends the picture.
    std::thread::id diedOn;
    Sprite sprite;
};

TEST(Renderer, MakesAPictureThatIsFadingInOnAnotherThreadWhileTheFramesGoOn) {
    HeldPicture held;
    Renderer renderer(960, 540);
    // The picture is held back, so each frame goes on without it, leaves its place black and says
    // that something is still due. None of the three frames starts a second decode.
    for (int frame = 0; frame < 3; ++frame) {
        renderer.Draw(held.At(0.5F));
        EXPECT_TRUE(renderer.LeftForLater());
        EXPECT_EQ(AtWorld(renderer.Shown(), {-100, 100}), kBlack);
    }
    held.go.set_value();
    // Goes on drawing, since a finished picture is taken up by a frame. The limit of 1000 turns
    // ends the loop if it never arrives.
    for (int frame = 0; frame < 1000 && renderer.LeftForLater(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        renderer.Draw(held.At(0.5F));
    }
    // Red at half alpha over black leaves about 0x80 in the red channel, which the shift brings
    // down.
    EXPECT_NEAR(AtWorld(renderer.Shown(), {-100, 100}) >> 16, 0x80, 2);
    EXPECT_NE(held.decodedOn.load(), std::this_thread::get_id());
    EXPECT_EQ(held.decodes, 1);
}

TEST(Renderer, WaitsForThePictureBeingMadeOnceItHasFadedIn) {
    HeldPicture held;
    Renderer renderer(960, 540);
    renderer.Draw(held.At(0.5F));
    // Lets the decoder go on from outside, because the test's own thread is about to wait inside
    // Draw. Declared after held, the thread is joined before held is destroyed.
    const std::jthread goOn([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        held.go.set_value();
    });
    // At full alpha the picture can no longer be missing from the frame, so Draw waits for the
    // decode begun by the frame before and uses it, which keeps the count at 1.
    renderer.Draw(held.At(1));
    EXPECT_FALSE(renderer.LeftForLater());
    EXPECT_EQ(AtWorld(renderer.Shown(), {-100, 100}), kRed);
    EXPECT_EQ(held.decodes, 1);
}

TEST(Renderer, KeepsAPictureAliveWhileItIsMadeAndLetsGoOfItOnTheFramesThread) {
    HeldPicture held;
    Renderer renderer(960, 540);
    renderer.Draw(held.At(0.5F));
    // Only the renderer holds the picture now, as when its screen closes while it fades in.
    const std::weak_ptr<const Picture> picture = held.sprite;
    // The test gives up its share while the decoder is still held, and the weak pointer lets it
    // watch for the end without delaying it.
    held.sprite.reset();
    held.go.set_value();
    for (int frame = 0; frame < 1000 && !picture.expired(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The list no longer names the picture. Frames are still needed, as it is during one of
        // them that the renderer drops its share, and so the destructor runs on this thread.
        renderer.Draw(OverBlack({.box = kEverywhere, .tint = Colour::Hex(kBlack)}));
    }
    EXPECT_TRUE(picture.expired());
    EXPECT_EQ(held.diedOn, std::this_thread::get_id());
}

TEST(Picture, DecodesOnOneThreadAtATime) {
    std::atomic<int> inside = 0, most = 0;
    const Picture picture("stateful", {40, 40}, {}, [&] {
        // Keeps the highest number of calls seen inside at once. The sleep that follows keeps each
        // call inside long enough for the other to come in, if it could.
        most = std::max(most.load(), ++inside);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        --inside;
        return Quarters();
    });
    {
        // Joined at the end of the block, so both calls are over before the maximum is read.
        const std::jthread other([&] { picture.Decode(); });
        picture.Decode();
    }
    EXPECT_EQ(most, 1);
}

TEST(Renderer, SkipsADamagedPictureAndTriesItOnlyOnce) {
    int decodes = 0;
    // An empty bitmap stands for a picture that cannot be decoded. The failure is remembered: Draw
    // and Capture both ask for the picture, yet the decoder runs once, and the black beneath stays
    // whole.
    const Picture damaged("damaged", {40, 40}, {}, [&] { return ++decodes, Bitmap{}; });
    Renderer renderer(96, 54);
    const DrawList list = OverBlack({.picture = &damaged, .box = kEverywhere});
    renderer.Draw(list);
    EXPECT_EQ(Count(renderer.Capture(list), kBlack), 96 * 54);
    EXPECT_EQ(decodes, 1);
}

TEST(Renderer, RevealsALabelWithItsOutlineCharacterByCharacter) {
    // The text has five characters to tint, two letters, the line break and two more letters. The
    // tags that colour the second line blue take no tint.
    const auto block = PangoTypesetter().Set("HH\n<color=#0000FF>HH</color>",
                                             {.size = 200, .colour = kWhite, .outline = Colour::Hex(kRed)}, {0, 0});
    const auto shown = [&](std::vector<Colour> tints) {
        return Render({.text = block.get(), .box = Rect::Around({0, 0}, block->Size()), .characterTints = tints});
    };
    const Bitmap whole = shown({});
    // Three visible tints cover the first line and its line break, and two clear ones hide the
    // second line. Blue appears only there, so its count must fall to none.
    const Bitmap firstLine = shown({kWhite, kWhite, kWhite, kClear, kClear});

    EXPECT_GT(Count(whole, kBlue), 1000);
    EXPECT_EQ(shown(std::vector(5, kWhite)).rgba, whole.rgba);
    EXPECT_EQ(Count(shown(std::vector(5, kClear)), kBlack), whole.width * whole.height);
    EXPECT_EQ(Count(firstLine, kBlue), 0);
    EXPECT_EQ(Count(firstLine, kPlainWhite), Count(whole, kPlainWhite));
    // Both lines hold the same letters, so hiding one takes away about half of the outline.
    EXPECT_NEAR(Count(firstLine, kRed), Count(whole, kRed) / 2.0, 200);
}

TEST(Renderer, PaintsOnlyWhatHasChangedAndNothingWhenNothingHas) {
    constexpr int kWidth = 960, kHeight = 540;
    long painted = 0;
    // The painter adds what it paints to the counter, which the test sets to 0 before each frame
    // it wants to measure.
    Renderer renderer(std::make_unique<CountingPainter>(kWidth, kHeight, &painted));
    const Sprite backdrop = MakeSprite("backdrop", Quarters()), badge = MakeSprite("badge", Quarters());
    const auto text = PangoTypesetter().Set("12:34", {.size = 40, .colour = kWhite}, {0, 0});
    const auto frame = [&](float badgeScale, float fill, const TextBlock* label) {
        return DrawList{kDesignSize,
                        {{.picture = backdrop.get(), .box = kEverywhere, .clip = kEverywhere},
                         {.picture = badge.get(),
                          .box = Rect::Around({600, 300}, {80, 80}),
                          .transform = Transform::From({0, 0}, 0, Vec2(badgeScale)),
                          .clip = kEverywhere},
                         {.box = Rect::Around({-600, 300}, {200, 20}), .clip = kEverywhere, .fill = fill},
                         {.text = label, .box = Rect::Around({0, -400}, label->Size()), .clip = kEverywhere}}};
    };
    const auto whole = [&](const DrawList& list) { return Renderer(kWidth, kHeight).Capture(list).rgba; };

    EXPECT_TRUE(renderer.Draw(frame(1, 0.5F, text.get())));
    EXPECT_GE(painted, kWidth * kHeight);
    // The first frames may still paint again as textures of the exact size arrive. Ten frames are
    // enough for the window to come to rest before the count starts.
    for (int rest = 0; rest < 10; ++rest) renderer.Draw(frame(1, 0.5F, text.get()));
    painted = 0;
    EXPECT_FALSE(renderer.Draw(frame(1, 0.5F, text.get()))) << "a frame in which nothing moved";
    EXPECT_EQ(painted, 0);

    const auto other = PangoTypesetter().Set("12:33", {.size = 40, .colour = kWhite}, {0, 0});
    const struct {
        const char* what;
        DrawList list;
    } changes[] = {
        {"a pulsing badge", frame(1.05F, 0.5F, text.get())},
        {"a bar that fills", frame(1.05F, 0.6F, text.get())},
        {"a countdown", frame(1.05F, 0.6F, other.get())},
    };
    // Each list differs from the one before it in one thing, so each step tests one kind of
    // change. After ten frames of rest nothing more may be painted, and the window must match a
    // frame painted whole.
    for (const auto& [what, list] : changes) {
        for (int rest = 0; rest < 10; ++rest) renderer.Draw(list);
        painted = 0;
        renderer.Draw(list);
        EXPECT_EQ(painted, 0) << what;
        EXPECT_EQ(renderer.Shown().rgba, whole(list)) << what;
    }
    painted = 0;
    // Only the badge differs from the last list, going from 1.05 back to 1. The limit is a
    // twentieth of the window, 25920 of 518400 pixels.
    EXPECT_TRUE(renderer.Draw(frame(1, 0.6F, other.get())));
    EXPECT_GT(painted, 0);
    EXPECT_LT(painted, kWidth * kHeight / 20) << "the badge alone, with what lies beneath it";

    // The list stays the same as in the frame before, so it is Forget alone that makes the
    // renderer paint the whole window again.
    renderer.Forget();
    painted = 0;
    EXPECT_TRUE(renderer.Draw(frame(1, 0.6F, other.get())));
    EXPECT_GE(painted, kWidth * kHeight) << "a window that has lost its pixels";
}

TEST(Renderer, ShowsTheSmoothEdgesOfAShapeAsPaintingItWholeDoesWhenAChangeBeneathCutsThem) {
    constexpr int kWidth = 960, kHeight = 540;
    const Sprite picture = MakeSprite("picture", Quarters());
    // A faint glint comes beneath the shape and takes a part of it to be painted again.
    const auto frame = [&](DrawCommand shape, bool glint) {
        DrawList list{kDesignSize, {{.box = kEverywhere, .clip = kEverywhere, .tint = Colour::Hex(kBlack)}}};
        if (glint) {
            // The glint spans 592 to 612 across and the clock 587 to 613, so the area to be
            // painted again ends inside the shape and cuts through its edges.
            list.commands.push_back(
                {.box = Rect::Around({602, 302}, {20, 20}), .clip = kEverywhere, .tint = kWhite.WithAlpha(0.175F)});
        }
        list.commands.push_back(shape);
        return list;
    };
    // Fills from 0.05 to 0.95 move the edge of the fill through 19 places, and the edge lies
    // differently across the cut each time.
    for (int step = 1; step < 20; ++step) {
        const float fill = step / 20.0F;
        const DrawCommand clock{.picture = picture.get(),
                                .box = Rect::Around({600, 300}, {26, 26}),
                                .clip = kEverywhere,
                                .fillMode = FillMode::Radial,
                                .fill = fill};
        const DrawCommand bar{.picture = picture.get(),
                              .box = Rect::Around({0, 0}, {40, 12}),
                              .transform = Transform::From({600, 300}, 30, {1, 1}),
                              .clip = kEverywhere,
                              .fill = fill};
        for (const auto& [what, shape] : {std::pair("a clock", clock), std::pair("a turned bar", bar)}) {
            Renderer renderer(kWidth, kHeight);
            renderer.Draw(frame(shape, false));
            // Differs from the frame before only by the glint, so just that part is painted again.
            // The seam between old and new pixels must not show in the comparison with a whole
            // painting.
            renderer.Draw(frame(shape, true));
            EXPECT_EQ(renderer.Shown().rgba, Renderer(kWidth, kHeight).Capture(frame(shape, true)).rgba)
                << what << " at " << fill;
        }
    }
}

TEST(Renderer, PaintsSmallChangesStrewnOverTheWindowWithoutWhatLiesBetweenThem) {
    constexpr int kWidth = 960, kHeight = 540, kColumns = 6, kRows = 4;
    long painted = 0;
    Renderer renderer(std::make_unique<CountingPainter>(kWidth, kHeight, &painted));
    const Sprite backdrop = MakeSprite("backdrop", Quarters()), badge = MakeSprite("badge", Quarters());
    const auto frame = [&](float shift) {
        DrawList list{kDesignSize, {{.picture = backdrop.get(), .box = kEverywhere, .clip = kEverywhere}}};
        for (int i = 0; i < kColumns * kRows; ++i) {
            // Column and row come from one index: i = 8 is column 2, row 1, which gives (-160,
            // -140).
            const Vec2 place{-800 + i % kColumns * 320, -400 + i / kColumns * 260};
            list.commands.push_back({.picture = badge.get(),
                                     .box = Rect::Around(place, {60, 60}),
                                     .transform = Transform::From({shift, 0}, 0, Vec2(1)),
                                     .clip = kEverywhere});
        }
        return list;
    };
    for (int rest = 0; rest < 10; ++rest) renderer.Draw(frame(0));
    painted = 0;
    // All 24 badges move by 8 units at once. A single box around them would take in almost the
    // whole window, so staying below a quarter of it means that they were painted apart.
    EXPECT_TRUE(renderer.Draw(frame(8)));
    EXPECT_LT(painted, kWidth * kHeight / 4) << "the badges, with what lies beneath them";
    EXPECT_EQ(renderer.Shown().rgba, Renderer(kWidth, kHeight).Capture(frame(8)).rgba);
}

TEST(Renderer, ShowsAFadeOverTheLayerOfTheSceneAsPaintingItWholeDoes) {
    constexpr int kWidth = 960, kHeight = 540;
    const Sprite backdrop = MakeSprite("backdrop", Quarters()), picture = MakeSprite("picture", Quarters());
    // The scene beneath, with a badge that pulses, and a popup that swells in over a dimmer that darkens.
    const auto frame = [&](int step) {
        std::vector<DrawCommand> commands{{.picture = backdrop.get(), .box = kEverywhere, .clip = kEverywhere}};
        for (const float x : {-500.0F, 0.0F, 500.0F}) {
            commands.push_back(
                {.picture = picture.get(), .box = Rect::Around({x, 0}, {700, 900}), .clip = kEverywhere});
        }
        commands.push_back({.picture = picture.get(),
                            .box = Rect::Around({700, 400}, {90, 90}),
                            .transform = Transform::From({0, 0}, 0, Vec2(1 + 0.1F * std::sin(step * 0.7F))),
                            .clip = kEverywhere});
        // Step 0 is the scene alone, and the fade ends at step 40. At step 10 the share is 0.25,
        // so the dimmer has an alpha of 0.175 and the popup a scale of 0.85.
        if (step > 0) {
            const float share = std::min(1.0F, step / 40.0F);
            commands.push_back(
                {.box = kEverywhere, .clip = kEverywhere, .tint = Colour::Hex(kBlack).WithAlpha(0.7F * share)});
            commands.push_back({.picture = picture.get(),
                                .box = Rect::Around({0, 0}, {1000, 700}),
                                .transform = Transform::From({0, 0}, 0, Vec2(0.8F + 0.2F * share)),
                                .clip = kEverywhere,
                                .tint = kWhite.WithAlpha(share)});
        }
        return DrawList{kDesignSize, std::move(commands)};
    };
    const long window = long(kWidth) * kHeight;
    // With the layer still to be made when the popup appears, and with it made already.
    for (const bool made : {false, true}) {
        long painted = 0;
        Renderer renderer(std::make_unique<CountingPainter>(kWidth, kHeight, &painted));
        // Painted whole and without a layer, as the other sees the same sizes come and go.
        Renderer whole(std::make_unique<CountingPainter>(kWidth, kHeight, nullptr, false));
        renderer.Draw(frame(0));
        if (made) {
            // No layer is asked for in a renderer's first frame, so a second whole painting gives
            // it the occasion, and the sleep gives it the time to be made before the popup comes.
            renderer.Forget();
            renderer.Draw(frame(0));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // Painting all of it paints the window about four times over.
        int overLayer = 0;
        for (int step = 1; step < 60; ++step) {
            painted = 0;
            const DrawList list = frame(step);
            renderer.Draw(list);
            // Forgetting before each frame makes this renderer paint everything, while its
            // textures go through the same history as those of the renderer under test. A new
            // renderer would have exact sizes at once and could differ for that reason.
            whole.Forget();
            whole.Draw(list);
            // Counts the frames of the fade that paint clearly less than the four windows of a
            // full painting. There are 39 such frames, and more than 30 of them must pass.
            overLayer += step < 40 && painted < 3 * window;
            ASSERT_EQ(renderer.Shown().rgba, whole.Shown().rgba)
                << "frame " << step << (made ? " over a made layer" : "");
            // The layer is made on another thread, which the frames do not wait for.
            if (overLayer == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GT(overLayer, 30) << "of the frames of the fade painted over the layer of the scene";
    }
}

TEST(Renderer, PaintsSmallChangesOverAStillSceneFromItsLayerAndShowsWhatChangesBeneath) {
    constexpr int kWidth = 960, kHeight = 540;
    const Sprite backdrop = MakeSprite("backdrop", Quarters()), picture = MakeSprite("picture", Quarters());
    // A board at rest: a backdrop and a tray, items on it, and badges over some of them that pulse. Beneath the
    // badges, an item may change, or one may come or go.
    enum class Beneath { Still, Tinted, Added, Gone };
    const auto frame = [&](int step, Beneath beneath) {
        std::vector<DrawCommand> commands{{.picture = backdrop.get(), .box = kEverywhere, .clip = kEverywhere},
                                          {.picture = picture.get(),
                                           .box = Rect::Around({0, 0}, {1400, 1000}),
                                           .clip = kEverywhere,
                                           .tint = kWhite.WithAlpha(0.8F)}};
        for (int i = 0; i < 6; ++i) {
            // With the item gone, the commands after it all move down by one place in the list, so
            // the strokes beneath the badges no longer match by index.
            if (beneath == Beneath::Gone && i == 2) continue;
            commands.push_back({.picture = picture.get(),
                                .box = Rect::Around({-500 + i * 200.0F, 0}, {120, 120}),
                                .clip = kEverywhere,
                                .tint = beneath == Beneath::Tinted && i == 2 ? Colour::Hex(kGreen) : kWhite});
            if (beneath == Beneath::Added && i == 2) {
                commands.push_back({.box = Rect::Around({-100, -150}, {60, 60}), .clip = kEverywhere});
            }
        }
        // Each badge is at another point of its pulse, so they do not all stand still in the same
        // frame.
        for (int i = 0; i < 6; ++i) {
            commands.push_back(
                {.picture = picture.get(),
                 .box = Rect::Around({-500 + i * 200.0F, 0}, {80, 80}),
                 .transform = Transform::From({0, 0}, 0, Vec2(1 + 0.1F * std::sin(float(step + i) * 0.4F))),
                 .clip = kEverywhere});
        }
        return DrawList{kDesignSize, std::move(commands)};
    };
    long painted = 0, withoutLayer = 0;
    Renderer renderer(std::make_unique<CountingPainter>(kWidth, kHeight, &painted));
    // Paints only what has changed, as the first renderer does, but has no layer. It sets the
    // measure for what the layer saves.
    Renderer layerless(std::make_unique<CountingPainter>(kWidth, kHeight, &withoutLayer, false));
    Renderer whole(std::make_unique<CountingPainter>(kWidth, kHeight, nullptr, false));
    int overLayer = 0;
    for (int step = 0; step < 100; ++step) {
        // After 60 still frames the scene changes every ten: step / 10 % 4 gives Added for 60 to
        // 69, Gone for 70 to 79, Still for 80 to 89 and Tinted for 90 to 99.
        const Beneath beneath = step < 60 ? Beneath::Still : Beneath(step / 10 % 4);
        const DrawList list = frame(step, beneath);
        painted = withoutLayer = 0;
        renderer.Draw(list);
        layerless.Draw(list);
        whole.Forget();
        whole.Draw(list);
        ASSERT_TRUE(renderer.Shown().rgba == whole.Shown().rgba) << "frame " << step;
        // A frame counts as painted over the layer when it takes less than half the pixels that
        // the renderer without one needs. Only the still frames are counted, since a change
        // beneath has to be painted either way.
        overLayer += step < 60 && painted * 2 < withoutLayer;
        // The layer is made on another thread, which the frames do not wait for.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(overLayer, 20) << "of the frames at rest painted over the layer";
}

}  // namespace
}  // namespace dwellmix
