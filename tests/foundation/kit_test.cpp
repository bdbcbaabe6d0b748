/*
 * Builds widgets from the kit in a headless scene and checks what a player would notice: that art
 * is found, that text fits its box, and that a closing popup takes no more taps. The popup is
 * filled with sample rows in several scripts, then closed twice, once interrupted and once to the
 * end.
 */
#include "foundation/widgets/kit.h"

#include <gtest/gtest.h>

#include "platform/bundle.h"
#include "platform/files.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {
namespace {

using kit::Material;

// Holds bare pointers, so the texts must outlive the row; the tests pass literals.
struct SampleRow {
    const char* heading;
    const char* action;
    bool done;
};

// One flag turns the card, the chips and the button's material together, so both looks of a row
// can stand in the same list.
void AddRow(SceneObject& list, const SampleRow& sample) {
    SceneObject& row = kit::Plate(list, "Row", sample.done ? "card_done" : "card", {.size = {1400, 220}}).Object();
    kit::Icon(kit::Plate(row, "Well", "well_mint", {{-590, 2}, {178, 178}}).Object(), "Icon", "icon_house",
              {.size = {150, 150}});
    kit::Label(row, "Heading", kit::Ink(34, TextAlign::Left), {{-170, 68}, {600, 50}}).SetText(sample.heading);
    SceneObject& needs = kit::Row(row, "Needs", {{-170, -24}, {600, 120}}, 16, 0);
    for (const char* icon : {"loading_plant", "loading_lamp", "loading_cushion"}) {
        kit::ItemChip(needs, "Need").SetUpData(kit::Art(icon), "1/3", sample.done, !sample.done, false);
    }
    kit::RewardChip(row, "Exp", {.at = {200, -4}}).SetUpData(kit::Art("icon_exp"), "+30");
    kit::RewardChip(row, "Coins", {.at = {310, -4}}).SetUpData(kit::Art("icon_coin"), "+120");
    kit::TextButton(row, "Action", sample.done ? Material::Leaf : Material::Sky, {}, {.at = {540, 0}})
        .label.SetText(sample.action);
}

TEST(Kit, ArtComesFromTheBundleThatTheProgramOpened) {
    HeadlessGame game;
    game.StartEmpty();
    auto bundle = platform::BundleReader().OpenPackaged("ui", platform::Files().PackagedPath("AndroidBundle/ui"));
    // Looked up before the bundle is moved away below, then compared with what the kit finds under
    // the same name.
    const Sprite backdrop = bundle->FindSprite("title_backdrop");
    kit::AdoptArt(std::move(bundle));
    EXPECT_EQ(kit::Art("title_backdrop"), backdrop);
    EXPECT_TRUE(kit::Art("icon_coin"));
}

TEST(Kit, APopupShowsEveryScriptAndCannotBeTappedOnItsWayOut) {
    HeadlessGame game;
    StartManagersOnly(game, PreparedSave());
    kit::Backdrop(game.Scene(), kit::Art("title_backdrop"));
    kit::Counter(game.Scene(), "Coins", "icon_coin", {.at = {0, -52}, .anchor = anchor::Top}).amount.SetText("2,480");
    const kit::PopupParts popup = kit::Popup(game.Scene(), "Sample", {}, {1520, 860});
    popup.title.SetText("Задания");
    SceneObject& list = kit::ScrollColumn(popup.body, "List", Placement::Fill(), 12).Content();
    AddRow(list, {"चाय की मेज़ सजाएँ", "पूरा करें", true});
    AddRow(list, {"ベッドを整えよう", "移動", false});
    AddRow(list, {"Установите новую плиту на кухне у окна", "Перейти к заданию", false});
    int closings = 0;
    // The callback belongs to the end of the 0.2 s hide, so `closings` counts finished closings,
    // not taps.
    popup.close.OnClick(popup.view, [&] { popup.view.Hide(0.2F, [&] { ++closings; }); });

    popup.view.Show();
    game.Run(0.5);
    game.Screenshot("kit_popup");
    // No text may be wider than its own box; the extra 1 allows for rounding.
    for (Text* text : popup.root.GetAllInChildren<Text>()) {
        EXPECT_LE(text->ContentSize().x, text->Object().Size().x + 1) << text->GetText();
    }

    game.Tap("Sample/Close");
    // The hide has only begun here, and the buttons must be dead already.
    EXPECT_FALSE(game.CanTap("Sample/Action"));
    // Showing it again in mid-hide cancels the hide together with its callback: after 0.5 s, well
    // past the 0.2, nothing has been counted.
    popup.view.Show();
    game.Run(0.5);
    EXPECT_EQ(closings, 0);

    game.Tap("Sample/Close");
    game.Run(0.5);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(game.IsShown("Sample"));
}

}  // namespace
}  // namespace dwellmix
