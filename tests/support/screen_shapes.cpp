/*
 * Checks the layout of the buttons that can be tapped at the moment of the call, in world boxes.
 * The label check first estimates where the letters are drawn within the text's box, then samples
 * the neighbouring pictures for opaque pixels around them. Failures are reported as expectations,
 * so one call can list several.
 */
#include "tests/support/screen_shapes.h"

#include <algorithm>
#include <cctype>

#include "platform/scene/stage.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/scroll_view.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

void ExpectButtonsOnScreen(HeadlessGame& game) {
    const Rect screen = Rect::Around({}, game.GetStage().ScreenSize());
    for (const Button* button : game.Scene().GetAllInChildren<Button>()) {
        // A button in a scroll view may rightly lie outside the screen until it is scrolled to.
        if (!game.CanTap(button) || button->Object().GetInParent<ScrollView>()) continue;
        const Rect box = button->Object().WorldBox();
        EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << PathOf(button->Object());
    }
}

namespace {

/// The look's captions are 22 to 26 pixels.
constexpr float kSmallestCaption = 22;
/// Closer than this, a label reads as touching a picture.
constexpr float kClearance = 3;

/// Where the letters are, outline and all.
Rect InkBox(Text& text) {
    const Rect box = text.Object().WorldBox();
    // An outline with any opacity adds 0.28 of the font size to both dimensions: at size 50 the
    // ink grows by 14, which is 7 on each side.
    const Vec2 ink = text.ContentSize() + Vec2{text.style.outline.a > 0 ? text.style.size * 0.28F : 0};
    // The ink sits against the edge that the text is aligned to: left-aligned ink 40 wide in a box
    // that starts at 0 has its centre at 20.
    const float x = text.style.align == TextAlign::Left    ? box.min.x + ink.x / 2
                    : text.style.align == TextAlign::Right ? box.max.x - ink.x / 2
                                                           : box.Centre().x;
    const float y = text.alignTop ? box.max.y - ink.y / 2 : box.Centre().y;
    return Rect::Around({x, y}, ink);
}

/// The height of its letters as shown, after any shrinking to fit its box.
float ShownSize(Text& text, const Stage& stage) {
    const Vec2 box = text.Object().Size();
    // The text is set again at its full style size, keeping the box's width only if it wraps, as
    // the measure of what it would take up unshrunk.
    const Vec2 natural = stage.Typesetter().Set(text.GetText(), text.style, {text.style.wrap ? box.x : 0, 0})->Size();
    const Vec2 shown = text.ContentSize();
    if (natural.x <= 0 || natural.y <= 0) return text.style.size;
    // The larger ratio counts, and never more than 1: size 30 with a natural 200 by 40 shown as
    // 150 by 30 gives 0.75, so 22.5. Text without any extent has returned above, before it could
    // divide by zero.
    return text.style.size * std::min(1.0F, std::max(shown.x / natural.x, shown.y / natural.y));
}

Rect Grown(const Rect& box, float margin) {
    return {box.min - Vec2{margin}, box.max + Vec2{margin}};
}

/// Whether the picture is opaque anywhere in `area`, sampled every two pixels.
bool IsOpaqueIn(const Image& image, const Rect& area) {
    const Rect box = image.Object().WorldBox();
    const Rect both = box.Intersection(area);
    for (float y = both.min.y; y <= both.max.y; y += 2) {
        for (float x = both.min.x; x <= both.max.x; x += 2) {
            // The sprite is asked by shares of its box, so the point is taken relative to the
            // box's corner and divided by its size.
            if (image.sprite->AlphaAt((Vec2{x, y} - box.min) / box.Size()) > 0.5F) return true;
        }
    }
    return false;
}

}  // namespace

void ExpectLabelsFit(HeadlessGame& game, std::string_view where) {
    for (const Button* button : game.Scene().GetAllInChildren<Button>()) {
        if (!game.CanTap(button)) continue;
        for (Text* text : button->Object().GetAllInChildren<Text>()) {
            // Numbers, counts and times are not captions.
            if (!text->Object().IsActiveInScene() || std::ranges::all_of(text->GetText(), ::isspace) ||
                std::ranges::any_of(text->GetText(), ::isdigit)) {
                continue;
            }
            const std::string path = PathOf(text->Object());
            // Text whose style is already smaller than a caption is exempt from the size check,
            // but must still keep clear of pictures. The half pixel of leeway lets 21.5 pass.
            if (text->style.size >= kSmallestCaption) {
                const float shown = ShownSize(*text, game.GetStage());
                EXPECT_GE(shown, kSmallestCaption - 0.5F)
                    << where << ": " << path << " \"" << text->GetText() << "\" is shrunk to " << shown;
            }
            const Rect ink = InkBox(*text);
            for (const Image* image : button->Object().GetAllInChildren<Image>()) {
                // A picture that holds the text in the tree, or whose box takes in the centre of
                // the ink, counts as its background and not as a neighbour.
                const SceneObject& picture = image->Object();
                // Plates and bars are sliced, and lie behind the label.
                if (!picture.IsActiveInScene() || !image->sprite || image->sprite->IsSliced() ||
                    text->Object().IsBelow(picture) || picture.WorldBox().Contains(ink.Centre())) {
                    continue;
                }
                EXPECT_FALSE(IsOpaqueIn(*image, Grown(ink, kClearance)))
                    << where << ": " << path << " \"" << text->GetText() << "\" touches " << PathOf(picture);
            }
        }
    }
}

}  // namespace dwellmix
