/*
 * Keeps one toggle lit, the one of the current language. OnEnable collects the toggles before
 * anything marks them, and every click ends in marking them all again.
 */
#include "progression/popups/languages_panel.h"

#include "foundation/widgets/animated_popup.h"
#include "platform/localisation.h"
#include "platform/scene/widgets/toggle.h"

namespace dwellmix {

void LanguagesPanel::OnEnable() {
    toogles = Object().GetAllInChildren<Toggle>();
    MarkCurrent();
    OnShow(PanelType::LanguagesPanel);
}

void LanguagesPanel::OnClickToggle(ELanguage language, bool on) {
    if (on) platform::Localisation().SetLanguage(AllLanguages()[std::size_t(language)].name);
    MarkCurrent();
}

void LanguagesPanel::MarkCurrent() {
    const std::string_view current = platform::Localisation().CurrentLanguage().name;
    // Pairs by position, so the toggles must stand in the scene in the order of AllLanguages and
    // not outnumber it.
    for (std::size_t i = 0; i < toogles.size(); ++i) toogles[i]->SetOn(AllLanguages()[i].name == current);
}

void LanguagesPanel::OnHide() {
    BasePanel::OnHide();
    view->Discard();
}

}  // namespace dwellmix
