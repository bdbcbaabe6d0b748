// One line of text that the player types, pastes or composes with an input method.
#pragma once

#include <string>

#include "platform/scene/signal.h"
#include "platform/scene/stage.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

class TextInput : public Component, public IClickHandler, public IKeyboardTarget {
public:
    Signal<> Changed;
    /// Enter was pressed.
    Signal<> Submitted;
    Ref<Text> label;
    /// Shown while the field is empty and not being typed into; may be absent.
    Ref<SceneObject> placeholder;
    /// In characters.
    std::size_t maxLength = 200;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnKey(Key key) override;
    void OnTextEntered(std::string_view text) override;
    void OnTextComposed(std::string_view text) override;
    void OnKeyboardLost() override;

private:
    void Insert(std::string_view text);
    std::size_t Before(std::size_t position) const;
    std::size_t After(std::size_t position) const;
    void Show();

    std::string text_;
    std::string composed_;
    /// In bytes, always between two characters.
    std::size_t caret_ = 0;
    bool typing_ = false;
};

}  // namespace dwellmix
