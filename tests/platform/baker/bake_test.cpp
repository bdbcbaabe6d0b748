// Bakes small sets of sources and reads the results back as the game does.
#include "tools/baker/bake.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/desktop/zip_bundle_reader.h"
#include "tests/support/temp_folder.h"

namespace dwellmix::baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes small source trees into a temporary folder, bakes them and opens the results with a
// bundle reader. The pictures are mostly one flat colour, so a test can tell from the first pixel
// which source a sprite was drawn from. The fixture lays down a palette and a tile before each
// test. Bakes repeated within a test share the output and cache folders unless told otherwise, and
// that is how the tests see what is redone.
std::string Svg(std::string_view body, std::string_view attributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" {}>{}</svg>)", attributes,
                       body);
}

// The paint may be a colour or a reference such as url(#sea). The attributes go on the root
// element, not on the rectangle.
std::string Filled(std::string_view paint, std::string_view attributes = "") {
    return Svg(fmt::format(R"(<rect width="20" height="10" fill="{}"/>)", paint), attributes);
}

// Four bytes make one pixel in the order red, green, blue, alpha, so opaque blue reads 0, 0, 255,
// 255.
PixelBytes FirstPixel(const Sprite& sprite) {
    auto pixels = sprite->Decode().rgba;
    pixels.resize(4);
    return pixels;
}

class Baking : public testing::Test {
protected:
    Baking() {
        // The tile's fill names a gradient that only this file defines, so a blue tile shows that
        // the palette reaches other pictures. With a single stop the gradient is one flat colour.
        Write("art/palette.svg",
              Svg(R"(<defs><linearGradient id="sea"><stop stop-color="#00F"/></linearGradient></defs>)"));
        Write("art/ui/kit/tile.svg", Filled("url(#sea)", R"(data-slice="1 2 3 4" data-scale="2")"));
    }

    void Write(std::string_view name, std::string_view text) { WriteFile(Path(folder / "data") / name, text); }
    // Returns the count that Bake reports. Calling it again with the defaults bakes over the
    // earlier output with the earlier cache.
    int Run(std::string_view into = "out", std::string_view cache = "cache") {
        return Bake({folder / "data", folder / into, folder / cache});
    }
    std::string UiFile() const { return folder / "out/packaged/AndroidBundle/ui"; }
    std::shared_ptr<IBundle> OpenUi() { return reader.Open("ui", UiFile()); }

    TempFolder folder;
    ZipBundleReader reader;
};

TEST_F(Baking, ABundleHoldsItsSpritesAndTextsAsTheirSourcesSay) {
    Write("art/ui/wall.svg", Filled("#FFF", R"(data-format="jpeg")"));
    Write("art/ui/kit/hand.rig.json", "{}");
    Run();
    const auto ui = OpenUi();
    ASSERT_TRUE(ui);
    // The palette yields no sprite. A sprite's name drops both folder and extension, while the rig
    // keeps its whole file name as a text.
    EXPECT_THAT(ui->SpriteNames(), ElementsAre("tile", "wall"));
    EXPECT_EQ(ui->FindText("hand.rig.json"), "{}");
    EXPECT_FALSE(ui->FindSprite("door"));

    const Sprite tile = ui->FindSprite("tile");
    EXPECT_EQ(ui->FindSprite("tile"), tile);
    EXPECT_EQ(tile->Size(), Vec2(20, 10));
    EXPECT_EQ(tile->Slice(), (Insets{1, 2, 3, 4}));
    // The size stays in the source's units while the pixels follow data-scale: 20 units at scale 2
    // are 40 pixels.
    EXPECT_EQ(tile->Decode().width, 40);
    EXPECT_THAT(FirstPixel(tile), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(FirstPixel(ui->FindSprite("wall")), ElementsAre(255, 255, 255, 255));
}

TEST_F(Baking, RedoesOnlyWhatAChangeReachesAndDropsWhatIsGone) {
    Write("art/ui/part.svg", Filled("#F00"));
    Write("art/ui/whole.svg", Svg(R"(<image href="part.svg" width="20" height="10"/>)"));
    Write("tables/old.json", "[]");
    // The count agrees with the three pictures: tile, part and whole.
    EXPECT_EQ(Run(), 3);
    // The output folder is new but the cache is not, so nothing has to be made again.
    EXPECT_EQ(Run("another tree"), 0);

    Write("art/ui/part.svg", Filled("#0F0"));
    std::filesystem::remove(folder / "data/tables/old.json");
    // The whole embeds the part, so one edit redoes both, while the tile is left as it was.
    EXPECT_EQ(Run(), 2);
    EXPECT_THAT(FirstPixel(OpenUi()->FindSprite("whole")), ElementsAre(0, 255, 0, 255));
    EXPECT_FALSE(std::filesystem::exists(folder / "out/packaged/tables/old.json"));
}

TEST_F(Baking, LaterRoomsAreServedAndListedAndAFreshBakeGivesTheSameBytes) {
    Write("art/room_0_0/sofa.svg", Filled("#F00"));
    Write("art/room_0_1/bed.svg", Filled("#0F0"));
    Write("sound/hiss.sox", "synth 0.1 pinknoise gain -9\n");
    Write("sound/ding.abc", "X:1\nM:none\nL:1/8\nK:C\nc\n");
    Run();
    EXPECT_TRUE(reader.Open("room_0_0", folder / "out/packaged/AndroidBundle/room_0_0"));
    // The checksum is taken from the served file itself, so the table must describe exactly those
    // bytes. Doubled braces are how fmt writes single ones.
    EXPECT_EQ(ReadFile(folder / "out/packaged/tables/VersionsAssetBundle.json"),
              fmt::format(R"({{"bundles":[{{"bundleName":"room_0_1","version":1,"crc":{}}}]}})",
                          reader.Crc32(folder / "out/served/room_0_1").value()));

    // A new output folder and an empty cache force everything to be made from nothing. The noise
    // has to come out the same both times as well.
    Run("again", "empty cache");
    for (const char* file : {"served/room_0_1", "packaged/sound/hiss.ogg", "packaged/sound/ding.ogg"}) {
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not its binary
        // content.
        EXPECT_TRUE(ReadFile(Path(folder / "out") / file) == ReadFile(Path(folder / "again") / file)) << file;
    }
}

TEST_F(Baking, ABadSourceIsNamed) {
    // Some cases need a second look. The borders add up to 15 + 15 = 30, more than either side of
    // a 20 by 10 picture; the second tile has the same sprite name as the one in the kit folder;
    // the mirror embeds itself; and the limping tune has a bar of three beats in 4/4 time.
    const std::pair<std::string, std::string> cases[] = {
        {"art/ui/unclosed.svg", Svg("<g>")},
        {"art/ui/sizeless.svg", "<svg/>"},
        {"art/ui/borders.svg", Svg("", R"(data-slice="15 0 15 0")")},
        {"art/ui/lettered.svg", Svg("<text>Hi</text>")},
        {"art/ui/shadowed.svg", Svg("<filter><feDropShadow/></filter>")},
        {"art/ui/dangling.svg", Svg(R"(<image href="gone.svg"/>)")},
        {"art/ui/mirror.svg", Svg(R"(<image href="mirror.svg"/>)")},
        {"art/ui/tile.svg", Filled("#000")},
        {"art/ui/hand.rig.json", "{"},
        {"sound/noise.sox", "no such effect"},
        {"sound/limping.abc", "X:1\nM:4/4\nL:1/4\nK:C\ncccc|ccc|cccc|\n"},
    };
    for (const auto& [name, text] : cases) {
        Write(name, text);
        EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(name)));
        // Removed so that the next case fails because of its own source and not this one.
        std::filesystem::remove(Path(folder / "data") / name);
    }
}

TEST_F(Baking, ADamagedBundleIsRefusedButSpritesAlreadyOutLiveOn) {
    Run();
    // The bundle is let go at the end of this line, so from here on the sprite has to live without
    // it.
    const Sprite tile = OpenUi()->FindSprite("tile");
    const std::string intact = ReadFile(UiFile());
    std::string flipped = intact;
    // IDAT is the type of a PNG's pixel data chunk and takes 4 bytes, so offset 6 lands inside the
    // data. One flipped bit leaves the file's length and structure as they were.
    flipped.at(intact.find("IDAT") + 6) ^= 1;

    for (const std::string& bytes :
         {std::string(), std::string("<html>"), intact.substr(0, intact.size() / 2), flipped}) {
        WriteFile(UiFile(), bytes);
        EXPECT_FALSE(OpenUi()) << bytes.size();
    }
    // A bundle that ships with the game is trusted until a picture is drawn.
    const auto shipped = reader.OpenPackaged("ui", UiFile());
    // The file still holds the flipped bytes, the last that the loop wrote. Opening it this way
    // succeeds, and the damage shows only as an empty picture.
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(shipped->FindSprite("tile")->Decode().Empty());
    std::filesystem::remove(UiFile());
    EXPECT_FALSE(reader.OpenPackaged("ui", UiFile()));
    EXPECT_FALSE(OpenUi());
    EXPECT_FALSE(reader.Crc32(UiFile()));
    EXPECT_THAT(FirstPixel(tile), ElementsAre(0, 0, 255, 255));
}

}  // namespace
}  // namespace dwellmix::baker
