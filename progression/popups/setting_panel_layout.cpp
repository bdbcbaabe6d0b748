/*
 * Lays out the settings window from top to bottom: two sound switches, a row of tiles, the account
 * card, and the version line with its update button. `BuildSettingPanel` creates the controller
 * first, and the `Add...` helpers then bind buttons to it and store in it the objects that its
 * `Init` later shows, hides or sets. All those references must therefore be filled before `Init`
 * runs. The language chooser is handed over as a template and is built when the player asks for
 * it.
 */
#include "progression/popups/setting_panel_layout.h"

#include "foundation/assets/download_all_layout.h"
#include "foundation/devtools/version_labels.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/button_click_audio.h"
#include "foundation/widgets/kit.h"
#include "progression/popups/languages_panel.h"

namespace dwellmix {
namespace {

using kit::Material;
using Panel = SettingPanelController;

/// Shared by the language chooser, so that it covers the settings exactly.
constexpr Vec2 kWindowSize{1400, 820};

/// In the order of `ELanguage`.
constexpr void (LanguagesPanel::*kLanguageHandlers[])(bool) = {
    &LanguagesPanel::OnClickEnglishToggle,  &LanguagesPanel::OnClickFrenchToggle,
    &LanguagesPanel::OnClickJapaneseToggle, &LanguagesPanel::OnClickItalianoToggle,
    &LanguagesPanel::OnClickKoreanToggle,   &LanguagesPanel::OnClickPortugueseToggle,
    &LanguagesPanel::OnClickRussianToggle,  &LanguagesPanel::OnClickSpanishToggle,
    &LanguagesPanel::OnClickDeutschToggle,  &LanguagesPanel::OnClickIndoToggle,
    &LanguagesPanel::OnClickVietToggle,     &LanguagesPanel::OnClickHindiToggle,
    &LanguagesPanel::OnClickChineseToggle};

// The whole card is the toggle, with the `Chosen` plate and its mark as the view for the "on"
// state. A plain plate is no kit button, so the click sound is added by hand.
Toggle& AddLanguage(SceneObject& list, const LanguageInfo& language) {
    SceneObject& card = kit::Plate(list, std::string(language.name), "card", {.size = {308, 144}}).Object();
    card.Add<ButtonClickAudio>().btnClickAudio = "sfx_click";
    auto& toggle = card.Add<Toggle>();
    toggle.onView = kit::Plate(card, "Chosen", "card_done", Placement::Fill()).Object();
    kit::Icon(*toggle.onView, "Mark", "mark_done", {{-22, -20}, {56, 56}, anchor::TopRight});
    // A long name, such as "Bahasa Indonesia", takes two lines rather than small letters.
    TextStyle name = kit::Ink(38);
    name.wrap = true;
    kit::Label(card, "Name", name, {.at = {0, 4}, .size = {270, 112}}).SetText(std::string(language.ownName));
    return toggle;
}

SceneObject& BuildLanguages(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "LanguagesPanel", "txt_language", kWindowSize);
    popup.root.sortingOrder = layer::kSecondPopup;
    auto& panel = popup.root.Add<LanguagesPanel>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &LanguagesPanel::OnClickClose);

    // Thirteen cards in four columns make four rows, the last with a single card. They take 4 ×
    // 308 + 3 × 16 = 1280 of the window's 1400 in width, and 4 × 144 + 3 × 18 = 630 of its 820 in
    // height. A fourteenth to sixteenth language would still fit the last row.
    SceneObject& grid = kit::Grid(popup.body, "List", {}, 4, {16, 18});
    // Language and handler are paired by index alone, so a handler out of order would choose the
    // wrong language. The table of handlers sets the count: a language without one gets no card,
    // and `AllLanguages()` must have at least as many entries.
    for (std::size_t i = 0; i < std::size(kLanguageHandlers); ++i) {
        AddLanguage(grid, AllLanguages()[i]).Changed.Connect(panel, kLanguageHandlers[i]);
    }
    return popup.root;
}

// `x` is the card's centre. At -326 and 326, cards 636 wide span -644 to -8 and 8 to 644, which
// leaves a gap of 16 and fills the same 1288 as the account card. The given name goes to the
// switch, not to the card.
Toggle& AddSwitch(SceneObject& body, const char* name, const char* icon, const char* key, float x) {
    SceneObject& card = kit::Plate(body, "Card", "card", {{x, -88}, {636, 148}, anchor::Top}).Object();
    kit::Icon(card, "Icon", icon, {{84, 4}, {108, 108}, anchor::Left});
    kit::Label(card, "Caption", kit::Ink(40, TextAlign::Left), {{294, 4}, {270, 70}, anchor::Left}, key);
    return kit::Switch(card, name, {.at = {-112, 4}, .anchor = anchor::Right});
}

void AddTiles(SceneObject& body, Panel& panel) {
    // Five tiles of 240 with four gaps of 22 come to 1288, the width of the account card. A sixth
    // tile would need smaller tiles or a second row. Vertically the tiles span -182 to -422, 20
    // below the switches, which end at -162, and 20 above the account card, which begins at -442.
    SceneObject& row = kit::Row(body, "Tiles", {.at = {0, -302}, .anchor = anchor::Top}, 22);
    const auto tile = [&](const char* name, Material material, const char* icon, const char* key,
                          void (Panel::*action)()) {
        const auto parts = kit::TileButton(row, name, material, icon, key, {.size = {240, 240}});
        parts.label.style.size = 29;
        parts.button.OnClick(panel, action);
    };
    tile("Language", Material::Teal, "icon_language", "txt_language", &Panel::OnClickLanguageBtn);
    tile("GiftCode", Material::Gold, "icon_gift", "txt_gift_code", &Panel::OnBtnGiftCodeClick);
    tile("Rate", Material::Plum, "rate_star", "txt_rate_us", &Panel::OnClickRateUs);
    tile("Contact", Material::Coral, "icon_mail", "txt_contact_us", &Panel::OnClickContactUs);
    tile("Download", Material::Sky, "icon_download", "txt_download_all", &Panel::OnDownloadAllAsset);
}

void AddAccount(SceneObject& body, Panel& panel) {
    // Login and logout share this place. `Init` switches them on opposite answers of `IsLoggedIn`,
    // so after it exactly one of them is active.
    constexpr Placement kButtonPlace{{-196, 4}, {330, 108}, anchor::Right};
    SceneObject& card = kit::Plate(body, "Account", "card", {{0, -526}, {1288, 168}, anchor::Top}).Object();
    kit::Icon(card, "Icon", "account_cloud", {{100, 4}, {140, 130}, anchor::Left});
    kit::Label(card, "Heading", kit::Ink(38, TextAlign::Left), {{415, 34}, {450, 54}, anchor::Left}, "txt_cloud_save");
    kit::Label(card, "Note", kit::Note(27, TextAlign::Left), {{530, -26}, {680, 70}, anchor::Left},
               "txt_cloud_save_des");
    panel.BtnFBLogin = kit::TextButton(card, "LogIn", Material::Sky, "txt_log_in", kButtonPlace)
                           .button.OnClick(panel, &Panel::OnLoginClick)
                           .Object();
    panel.btnLogOut = kit::TextButton(card, "LogOut", Material::Coral, "txt_log_out", kButtonPlace)
                          .button.OnClick(panel, &Panel::OnClickLogOut)
                          .Object();
    // A badge without a click handler, despite the field's prefix.
    panel.BtnFBLogged =
        kit::Pill(card, "LoggedIn", Material::Leaf, {{770, 36}, {230, 52}, anchor::Left}, "txt_logged_in").root;
}

void AddVersion(const kit::PopupParts& popup, Panel& panel) {
    // Whether the player's level is shown with the version is settled here, when the panel is
    // built, and not again at each opening.
    kit::Label(popup.body, "Version", kit::Note(26, TextAlign::Left),
               {{30, 26}, {360, 40}, anchor::BottomLeft, {0, 0.5F}})
        .Object()
        .Add<SHowVersion>()
        .ShowPlayerClassifyLevel = DataController::Instance().CheckCheat();
    const auto update = kit::TextButton(popup.window, "NewVersion", Material::Leaf, "txt_new_version",
                                        {{0, 48}, {460, 104}, anchor::Bottom});
    // The dot is a child of the button, so hiding `newVersionNotification` hides both.
    kit::AlertDot(update.root, "Dot", {{-18, -14}, {52, 52}, anchor::TopRight});
    update.button.OnClick(panel, &Panel::OnClickNewVersion);
    panel.newVersionNotification = update.root;
}

}  // namespace

SettingPanelController& BuildSettingPanel(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "SettingPanel", "txt_settings", kWindowSize);
    auto& panel = popup.root.Add<Panel>();
    panel.settingPanel = popup.view;
    panel.pfLanguages = {"LanguagesPanel", BuildLanguages};
    // Unlike the chooser, this is built at once, under the panel's parent, so `OnDownloadAllAsset`
    // can use it without a check.
    panel.DownloadAll = BuildDownloadAll(parent);
    popup.close.OnClick(panel, &Panel::OnClickClose);

    panel.musicSlider = AddSwitch(popup.body, "Music", "icon_music", "txt_music", -326);
    // The lambda drops the new value, because the handler works from the stored setting.
    panel.musicSlider->Changed.Connect(panel, [&panel](bool) { panel.OnMusicSlideValueChanged(); });
    panel.sfxSlider = AddSwitch(popup.body, "Sound", "icon_sound", "txt_sound", 326);
    panel.sfxSlider->Changed.Connect(panel, [&panel](bool) { panel.OnSfxSlideValueChanged(); });
    AddTiles(popup.body, panel);
    AddAccount(popup.body, panel);
    AddVersion(popup, panel);
    // An empty holder, 130 to the left of the window's left edge.
    panel.cheatSlot = popup.window.AddChild("CheatSlot", {.at = {-130, 0}, .anchor = anchor::Left});
    return panel;
}

}  // namespace dwellmix
