// The language chooser. A choice takes effect at once, and the chooser stays open.
#pragma once

#include <vector>

#include "foundation/widgets/base_panel.h"

namespace dwellmix {

class AnimatedPopup;
class Toggle;

/// In the order of `AllLanguages`, and named as there.
enum class ELanguage {
    English,
    French,
    Japanese,
    Italian,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Deutsche,
    Indonesian,
    Vietnamese,
    Hindi,
    Chinese
};

class LanguagesPanel : public BasePanel {
public:
    Ref<AnimatedPopup> view;

    void OnClickEnglishToggle(bool on) { OnClickToggle(ELanguage::English, on); }
    void OnClickFrenchToggle(bool on) { OnClickToggle(ELanguage::French, on); }
    void OnClickJapaneseToggle(bool on) { OnClickToggle(ELanguage::Japanese, on); }
    void OnClickItalianoToggle(bool on) { OnClickToggle(ELanguage::Italian, on); }
    void OnClickKoreanToggle(bool on) { OnClickToggle(ELanguage::Korean, on); }
    void OnClickPortugueseToggle(bool on) { OnClickToggle(ELanguage::Portuguese, on); }
    void OnClickRussianToggle(bool on) { OnClickToggle(ELanguage::Russian, on); }
    void OnClickSpanishToggle(bool on) { OnClickToggle(ELanguage::Spanish, on); }
    void OnClickDeutschToggle(bool on) { OnClickToggle(ELanguage::Deutsche, on); }
    void OnClickIndoToggle(bool on) { OnClickToggle(ELanguage::Indonesian, on); }
    void OnClickVietToggle(bool on) { OnClickToggle(ELanguage::Vietnamese, on); }
    void OnClickHindiToggle(bool on) { OnClickToggle(ELanguage::Hindi, on); }
    void OnClickChineseToggle(bool on) { OnClickToggle(ELanguage::Chinese, on); }

    void OnClickClose() { OnHide(); }
    void OnHide() override;

    void OnEnable() override;

private:
    /// A toggle that is turned off changes nothing, and is marked again.
    void OnClickToggle(ELanguage language, bool on);
    void MarkCurrent();

    /// In the order of `ELanguage`.
    std::vector<Toggle*> toogles;
};

}  // namespace dwellmix
