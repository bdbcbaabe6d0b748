// The language chooser. A choice takes effect at once, and the chooser stays open.
#pragma once

#include <vector>

#include "foundation/widgets/base_panel.h"

namespace dwellmix {

class AnimatedPopup;
class Toggle;
struct LanguageInfo;

class LanguagesPanel : public BasePanel {
public:
    Ref<AnimatedPopup> view;

    /// A toggle that is turned off changes nothing, and is marked again.
    void OnClickToggle(const LanguageInfo& language, bool on);
    void OnClickClose() { OnHide(); }
    void OnHide() override;

    void OnEnable() override;

private:
    void MarkCurrent();

    /// In the order of `AllLanguages`.
    std::vector<Toggle*> toogles;
};

}  // namespace dwellmix
