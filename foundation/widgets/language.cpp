/*
 * Reads a packaged XML table into a dictionary and keeps the labels in step with it.
 * `ChangeLanguage` replaces the dictionary first and then emits the signal, upon which each
 * connected label looks its key up again. Labels connect themselves when created.
 */
#include "foundation/widgets/language.h"

#include "foundation/toolkit/strings.h"
#include "platform/files.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/widgets/text.h"
#include "platform/xml.h"

namespace dwellmix {

Language::Dictionary Language::ReadXML(std::string_view text) {
    Dictionary table;
    const auto document = ParseXml(text);
    // A text without an XML declaration counts as no table.
    if (!document || !document->hasDeclaration) return table;
    for (const XmlElement& item : document->root.children) {
        const std::string* key = item.Attribute("key");
        if (item.name != "item" || !key) continue;
        std::string_view value = item.innerText;
        // Drops one line break at the end, of either kind: "Play\r\n" becomes "Play".
        if (value.ends_with('\n')) value.remove_suffix(value.ends_with("\r\n") ? 2 : 1);
        // Of two items with the same key, the later wins.
        table[*key] = value;
    }
    return table;
}

void Language::LoadLanguageFile(Languages language) {
    const auto text =
        platform::Files().ReadPackaged(language == Languages::vn ? "Languages/vn.xml" : "Languages/en.xml");
    // A file that is there but cannot be parsed still replaces the table, with an empty one.
    if (text) dict_ = ReadXML(*text);
}

void Language::ChangeLanguage(Languages language) {
    LoadLanguageFile(language);
    changed_.Emit();
}

void Language::AddLableLanguage(LabelLanguages& label) {
    // Disconnecting first keeps a label from being called twice for one change.
    RemoveLaleLanguage(label);
    changed_.Connect(label, &LabelLanguages::SetText);
}

void Language::RemoveLaleLanguage(LabelLanguages& label) {
    changed_.Disconnect(label);
}

void Language::FollowGameLanguage() {
    ChangeLanguage(platform::Localisation().CurrentLanguage().name == "Vietnamese" ? Languages::vn : Languages::en);
}

std::string Language::GetKey(std::string_view key) const {
    const auto found = dict_.find(key);
    if (found == dict_.end()) return std::string(key);
    // The table writes a line break as a backslash and an n.
    const auto text = ReplaceAll(ReplaceAll(ReplaceAll(found->second, "\\n", "\n"), "&lt;", "<"), "&gt;", ">");
    return std::string(Trim(text));
}

void LabelLanguages::SetText() {
    auto* label = Object().Get<Text>();
    if (!label) return LogError("Null {}", Object().name);
    // Trimmed here too, since a key that the table lacks comes back untrimmed.
    label->SetText(std::string(Trim(Language::Instance().GetKey(KEY))));
}

}  // namespace dwellmix
