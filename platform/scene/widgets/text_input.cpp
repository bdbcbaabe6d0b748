/*
 * Edits a UTF-8 string at a caret counted in bytes, which moves by whole characters. Typed text
 * and SetText both pass through Insert, which drops control bytes and keeps to the limit. Text
 * still being composed stays apart from the real text, and Show merges the two for display only.
 */
#include "platform/scene/widgets/text_input.h"

#include <algorithm>

namespace dwellmix {
namespace {

bool StartsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx. In "é", the bytes C3 A9, only C3 starts a
    // character.
    return (byte & 0xC0) != 0x80;
}

bool IsControl(char byte) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control bytes
    // without the cast.
    return static_cast<unsigned char>(byte) < 0x20;
}

}  // namespace

void TextInput::SetText(std::string_view text) {
    text_.clear();
    caret_ = 0;
    Insert(text);
    Show();
}

void TextInput::OnCreate() {
    label->style.rich = false;
    Show();
}

void TextInput::OnDisable() {
    // Only a field that is being typed into gives the keyboard up, so it cannot take it from
    // another.
    if (typing_) Stage::Current().GiveKeyboardTo(nullptr);
}

void TextInput::OnPointerClick(const PointerEvent& /*event*/) {
    Stage::Current().GiveKeyboardTo(&Object());
    typing_ = true;
    caret_ = text_.size();
    Show();
}

void TextInput::OnKey(Key key) {
    // While an input method composes, the keys are its own.
    if (!composed_.empty()) return;
    const std::size_t length = text_.size();
    switch (key) {
        case Key::Left: caret_ = Before(caret_); break;
        case Key::Right: caret_ = After(caret_); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = length; break;
        case Key::Backspace:
            if (caret_ == 0) break;
            // Backspace is a step back followed by Delete: in "aé" the caret goes from 3 to 1,
            // then two bytes are erased.
            caret_ = Before(caret_);
            [[fallthrough]];
        case Key::Delete: text_.erase(caret_, After(caret_) - caret_); break;
        case Key::Enter:
        case Key::Escape: Stage::Current().GiveKeyboardTo(nullptr); break;
        case Key::Menu: break;
    }
    Show();
    if (text_.size() != length) Changed.Emit();
    if (key == Key::Enter) Submitted.Emit();
}

void TextInput::OnTextEntered(std::string_view text) {
    composed_.clear();
    Insert(text);
    Show();
    Changed.Emit();
}

void TextInput::OnTextComposed(std::string_view text) {
    composed_ = text;
    Show();
}

void TextInput::OnKeyboardLost() {
    typing_ = false;
    composed_.clear();
    Show();
}

void TextInput::Insert(std::string_view text) {
    auto length = std::size_t(std::ranges::count_if(text_, StartsCharacter));
    for (const char byte : text) {
        if (IsControl(byte)) continue;
        // The limit is checked at a character's first byte, so a character is never cut in half.
        if (StartsCharacter(byte) && ++length > maxLength) return;
        text_.insert(caret_++, 1, byte);
    }
}

std::size_t TextInput::Before(std::size_t position) const {
    while (position > 0 && !StartsCharacter(text_[--position])) {
    }
    return position;
}

std::size_t TextInput::After(std::size_t position) const {
    // The read at size() is allowed and yields a zero byte, which counts as a start and ends the
    // loop.
    while (position < text_.size() && !StartsCharacter(text_[++position])) {
    }
    return position;
}

void TextInput::Show() {
    // With "ab", the caret at 1 and "x" composed, the label reads "ax|b" while text_ stays "ab".
    if (label) label->SetText(typing_ ? std::string(text_).insert(caret_, composed_ + '|') : text_);
    if (placeholder) placeholder->SetActive(text_.empty() && !typing_);
}

}  // namespace dwellmix
