/*
 * Builds the bar's object tree and stores references to its parts in the `InfoDetailController`,
 * whose methods also become the click handlers. `BuildInfoBar` creates the texts first, then one
 * row with all the buttons, and adds `BarFitter` last because it needs both. From then on each
 * layout pass divides the bar's width between the row and the texts. No part is hidden here: the
 * three text blocks fill the same rectangle and every button sits in the same row.
 */
#include "board/info/info_detail_layout.h"

#include <algorithm>

#include "foundation/widgets/image_effects.h"
#include "foundation/widgets/kit.h"
#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

using kit::Material;
using Handler = void (InfoDetailController::*)();

// The width is also the least that `BarFitter` allows.
constexpr Vec2 kBarSize{1060, 124};
constexpr float kMaxBarWidth = 1400;
// The portraits sit 66 left of the texts, half of this strip, so the two numbers must change
// together.
constexpr float kTextLeft = 132;
// Besides setting when the bar starts to widen, this limits the item's name in `BuildTexts`.
constexpr float kMinTextWidth = 540;
constexpr float kButtonHeight = 102;
constexpr float kButtonMargin = 14;
/// The bar's picture has its shadow at the bottom.
constexpr float kFaceRise = 3;

/// Gives the texts all the room that the buttons leave, and widens the bar when that is too little.
class BarFitter : public Component {
public:
    BarFitter(SceneObject& buttons, SceneObject& texts) : buttons_(buttons), texts_(texts) {}

    // With buttons 200 wide, 132 + 200 + 28 = 360 is taken; 360 + 540 = 900 is raised to 1060 and
    // the texts get 700. With 400, the bar grows to 1100 and the texts get exactly 540. With 800,
    // the bar stops at 1400 and the texts shrink to 440.
    void OnLayout() override {
        // The margin counts twice: once between the row and the bar's right edge, once between the
        // row and the texts.
        const float taken = kTextLeft + buttons_.Size().x + 2 * kButtonMargin;
        Object().place.size.x = std::clamp(taken + kMinTextWidth, kBarSize.x, kMaxBarWidth);
        // Reads the width after the clamp, so this has to follow the line above.
        texts_.place.size.x = Object().place.size.x - taken;
    }

private:
    SceneObject& buttons_;
    SceneObject& texts_;
};

/// Lets a new text follow its heading by a moment, which also keeps its setting out of the frame of a merge.
class FadeInWhenChanged : public Component {
public:
    void OnLayout() override {
        const std::string& text = Object().Get<Text>()->GetText();
        // Layout can run again with the same text; without this test each pass would restart the
        // fade.
        if (text == shown_) return;
        shown_ = text;
        Object().alpha = 0;
        // A fade still running from the previous text would go on raising the alpha that was just
        // set to 0.
        tween::Kill(Object());
        // The text is fully visible 0.19 seconds after the change: 0.07 of waiting and 0.12 of
        // fading.
        tween::Fade(Object(), 1, 0.12F).SetDelay(0.07F);
    }

private:
    // The text that was last faded in. It starts empty, so a text that is empty from the start
    // causes no fade.
    std::string shown_;
};

// Refers to objects inside the built tree and owns nothing; the builders copy what they need into
// the controller's fields.
struct Offer {
    SceneObject& root;
    Text& caption;
    Text& value;
};

/// A button of two lines: what it does, over an icon and what it takes.
Offer OfferButton(InfoDetailController& bar, SceneObject& row, std::string name, Material material,
                  std::string_view icon, Handler handler) {
    constexpr float kWidth = 190;
    SceneObject& root =
        kit::Plate(row, std::move(name), kit::SpriteName("button", material), {.size = {kWidth, kButtonHeight}})
            .Object();
    kit::Clickable(root).OnClick(bar, handler);
    Text& caption = kit::Label(root, "Caption", kit::Face(24, material), {{0, 26}, {kWidth - 40, 34}});
    SceneObject& line = kit::Row(root, "Line", {.at = {0, -10}}, 7);
    if (!icon.empty()) kit::Icon(line, "Icon", icon, {.size = {42, 42}});
    // Without an icon the value may be 190 - 36 = 154 wide, with one only 190 - 80 = 110.
    return {root, caption, kit::RowLabel(line, "Value", kit::Face(30, material), kWidth - (icon.empty() ? 36 : 80))};
}

// Both variants get the same handler; `isEnabled` only decides whether the button reacts.
SceneObject& InfoButton(InfoDetailController& bar, SceneObject& row, std::string name, bool isEnabled) {
    Button& button = kit::RoundButton(row, std::move(name), Material::Sky, "glyph_info", {.size = Vec2{kButtonHeight}});
    button.OnClick(bar, &InfoDetailController::OnBtnInfoClick).SetInteractable(isEnabled);
    return button.Object();
}

// Only the video's price is a fixed text. Its caption and both texts of the gem button are handed
// to the controller, which has to fill them.
void BuildSpeedUpButtons(InfoDetailController& bar, SceneObject& row) {
    using Bar = InfoDetailController;
    const Offer video = OfferButton(bar, row, "BtnSpeedUpAds", Material::Plum, "icon_video", &Bar::OnBtnSpeedAdsClick);
    video.value.SetKey("txt_free");
    bar.BtnSpeedUpAds = video.root;
    // `OfferButton` has to leave a `Button` on the root for this lookup.
    bar.ButtonSpeedUpAds = video.root.Get<Button>();
    bar.gaiBtnSpeedUpAds = video.root.Add<GrayAllImage>();
    bar.txtSpeedUpAdsCooldown = video.caption;

    const Offer gems = OfferButton(bar, row, "BtnSpeedUp", Material::Leaf, "icon_gem", &Bar::OnBtnSpeedUpClick);
    bar.BtnSpeedUp = gems.root;
    bar.txtBtnSpeedUpTitle = gems.caption;
    bar.txtSpeedUpCost = gems.value;
}

// The video and the chest have fixed captions, whereas the gem button's caption is kept as a field
// for its cooldown. The chest shows a time where the others show a price.
void BuildUnlockButtons(InfoDetailController& bar, SceneObject& row) {
    using Bar = InfoDetailController;
    const Offer video = OfferButton(bar, row, "BtnUnlockAds", Material::Plum, "icon_video", &Bar::OnBtnUnlockAdsClick);
    video.caption.SetKey("txt_Unlock");
    video.value.SetKey("txt_free");
    bar.btnUnlockBubbleAds = video.root;

    const Offer gems = OfferButton(bar, row, "BtnUnlock", Material::Leaf, "icon_gem", &Bar::OnBtnUnlockClick);
    bar.btnUnlock = gems.root;
    bar.txtbtnUnlockCooldown = gems.caption;
    bar.txtUnlockCost = gems.value;

    const Offer chest =
        OfferButton(bar, row, "BtnOpenChest", Material::Gold, "icon_clock", &Bar::OnBtnBtnOpenChestClick);
    chest.caption.SetKey("txt_open");
    bar.BtnOpenChest = chest.root;
    bar.txtOpenTime = chest.value;
}

// Selling has two routes. `BtnSell` calls `OnBtnSellClick`, while `BtnSell2` and `BtnSellConfirm`
// both call `OnBtnConfirmSellClick`, so a change to that handler affects both buttons.
void BuildSellButtons(InfoDetailController& bar, SceneObject& row) {
    using Bar = InfoDetailController;
    const Placement wide{.size = {244, kButtonHeight}};
    const Offer asking = OfferButton(bar, row, "BtnSell", Material::Leaf, "icon_coin", &Bar::OnBtnSellClick);
    asking.caption.SetKey("txt_sell");
    bar.BtnSell = asking.root;
    bar.txtSellPreice = asking.value;

    const auto atOnce = kit::PriceButton(row, "BtnSell2", Material::Leaf, "icon_coin", wide, "txt_sell");
    atOnce.button.OnClick(bar, &Bar::OnBtnConfirmSellClick);
    bar.BtnSell2 = atOnce.root;
    bar.txtSellPreice1 = atOnce.price;

    // The empty icon name leaves the whole second line to the cooldown.
    const Offer confirm = OfferButton(bar, row, "BtnSellConfirm", Material::Coral, {}, &Bar::OnBtnConfirmSellClick);
    confirm.caption.SetKey("txt_sell_question");
    bar.BtnSellConfirm = confirm.root;
    bar.txtBtnSellConfirmCooldown = confirm.value;

    const auto undo = kit::TextButton(row, "BtnUndo", Material::Sky, "txt_undo", wide);
    undo.button.OnClick(bar, &Bar::OnBtnUndoSellClick);
    bar.BtnUndo = undo.root;
}

/// Left of the texts.
Image& Portrait(SceneObject& block, std::string_view art = {}) {
    // The negative offset puts the well outside the block, in the strip that `kTextLeft` keeps
    // free. The icon is returned, not the well, so that the caller can set its sprite later; `art`
    // may stay empty until then.
    SceneObject& well = kit::Plate(block, "Well", "well_mint", {{-66, 0}, {98, 98}, anchor::Left}).Object();
    return kit::Icon(well, "Icon", art, {.size = {92, 92}});
}

// The three blocks overlap completely, so showing one means hiding the other two.
void BuildTexts(InfoDetailController& bar, SceneObject& texts) {
    bar.IntroduceText = texts.AddChild("Introduce", Placement::Fill());
    kit::Icon(*bar.IntroduceText, "Guide", "guide_face", {{-66, 0}, {100, 100}, anchor::Left});
    kit::Label(*bar.IntroduceText, "Text", kit::Note(27, TextAlign::Left), Placement::Fill(), "txt_info_introduce");

    bar.Info = texts.AddChild("Info", Placement::Fill());
    bar.icon = Portrait(*bar.Info);
    // Holds the title and the description but not the portrait, so the words can be hidden while
    // the icon stays.
    bar.ObjBackground = bar.Info->AddChild("Description", Placement::Fill());
    // Of the height of 104, the title gets 104 - 2 - 56 = 46 at the top and the description 104 -
    // 46 - 2 = 56 below it.
    SceneObject& title = kit::Row(*bar.ObjBackground, "Title", Placement::Fill({0, 2, 0, 56}), 16, 0);
    // At the minimum width the name may take 540 - 150 = 390, which leaves room for the gap of 16
    // and the level's 124.
    bar.txtInfoName = kit::RowLabel(title, "Name", kit::Ink(34), kMinTextWidth - 150);
    bar.txtLevel = kit::Pill(title, "Level", Material::Teal, {.size = {124, 38}}).label;
    bar.txtInfoDes =
        kit::Label(*bar.ObjBackground, "Text", kit::Note(23, TextAlign::Left), Placement::Fill({0, 46, 0, 2}));
    // Has to sit on the same object as the `Text`, which it looks up there in each layout pass.
    bar.txtInfoDes->Object().Add<FadeInWhenChanged>();

    bar.UndoSell = texts.AddChild("UndoSell", Placement::Fill());
    bar.soldIcon = Portrait(*bar.UndoSell);
    bar.soldIcon->grey = true;
    bar.txtSold = kit::Label(*bar.UndoSell, "Text", kit::Ink(32, TextAlign::Left), Placement::Fill());
}

}  // namespace

void BuildInfoBar(InfoDetailController& bar) {
    SceneObject& root = bar.Object();
    root.place.size = kBarSize;
    kit::Plate(root, "Plate", "bar", Placement::Fill());

    // The pivot is on the left edge, so when `BarFitter` changes the width the texts grow to the
    // right and their start stays put.
    SceneObject& texts =
        root.AddChild("Texts", {{kTextLeft, kFaceRise}, {kMinTextWidth, 104}, anchor::Left, {0, 0.5F}});
    BuildTexts(bar, texts);

    // Anchored and pivoted on the right, so the row grows towards the texts as buttons appear.
    SceneObject& row = kit::Row(root, "Buttons", {{-kButtonMargin, kFaceRise - 2}, {}, anchor::Right, {1, 0.5F}}, 8);
    // The row is created without a size. Fitting it to its content produces the width that
    // `BarFitter` reads.
    row.Get<LayoutGroup>()->options.fitContent = true;
    bar.BtnInfoDetail = InfoButton(bar, row, "BtnInfo", true);
    bar.BtnInfoDetailDisable = InfoButton(bar, row, "BtnInfoDisabled", false);
    BuildSpeedUpButtons(bar, row);
    BuildUnlockButtons(bar, row);
    BuildSellButtons(bar, row);
    // Goes on the root, since the fitter resizes the object it sits on.
    root.Add<BarFitter>(row, texts);
}

}  // namespace dwellmix
