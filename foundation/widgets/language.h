// The XML label table, "Languages/<language>.xml", and the labels that show it. Nearly all other text uses `Translate`.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/toolkit/manager.h"
#include "platform/scene/signal.h"

namespace dwellmix {

class LabelLanguages;

enum class Languages { vn, en };

class Language : public Manager<Language> {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    /// Empty for a text that is no such table.
    static Dictionary ReadXML(std::string_view text);

    /// A missing file leaves the table as it is.
    void LoadLanguageFile(Languages language);
    /// Loads the table and refreshes every label.
    void ChangeLanguage(Languages language);
    /// Changes to the table that goes with the game's language.
    void FollowGameLanguage();
    const Dictionary& GetLanguageDictionary() const { return dict_; }
    /// The key itself when the table lacks it.
    std::string GetKey(std::string_view key) const;

    /// A label that is added twice is held once.
    void AddLableLanguage(LabelLanguages& label);
    void RemoveLaleLanguage(LabelLanguages& label);

    void OnCreate() override { FollowGameLanguage(); }

private:
    Dictionary dict_;
    Signal<> changed_;
};

/// Shows the entry `KEY` in its object's text, and follows changes of language.
class LabelLanguages : public Component {
public:
    std::string KEY;

    void SetText();

    void OnCreate() override { Language::Instance().AddLableLanguage(*this); }
    void OnStart() override { SetText(); }
};

/// Every text of the scene layer can be rich, so one label serves for both kinds.
using LabelLanguagesTMP = LabelLanguages;

}  // namespace dwellmix
