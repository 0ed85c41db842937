/*
 * Edits a single line of text while the field holds the event system's focus. Update drives the
 * edit: it checks the focus first, then handles typed text, backspace and enter, and last blinks
 * the caret. Typing and backspace both go through SetText, which cleans the text, refreshes the
 * visuals and then emits. Enter, lost focus and disabling all finish through EndEdit.
 */
#include "engine/widgets/InputField.h"

#include "engine/app/EventSystem.h"
#include "engine/async/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Unicode.h"

namespace vorn {

void InputField::Awake() {
    Refresh();
}

void InputField::SetText(const std::string& value, bool notify) {
    // Working on code points makes the limit count characters rather than bytes, and a cut can't
    // split a UTF-8 sequence.
    std::u32string chars = text::DecodeUtf8(value);
    std::erase_if(chars, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    if (characterLimit > 0 && chars.size() > static_cast<size_t>(characterLimit)) chars.resize(characterLimit);
    std::string cleaned = text::EncodeUtf8(chars);
    if (cleaned == text) return;
    text = std::move(cleaned);
    Refresh();
    if (notify) onValueChanged.Emit(text);
}

void InputField::Start() {
    Refresh();
}

bool InputField::IsFocused() const {
    return editing && EventSystem::Instance().Focused() == this;
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    editing = true;
    blink = 0;
    EventSystem::Instance().SetFocus(this);
    Refresh();
}

void InputField::EndEdit() {
    if (!editing) return;
    // Cleared before the focus is released and the signal sent, so a nested call to EndEdit
    // returns at once and onEndEdit fires once per edit.
    editing = false;
    if (EventSystem::Instance().Focused() == this) EventSystem::Instance().SetFocus(nullptr);
    Refresh();
    onEndEdit.Emit(text);
}

void InputField::OnPointerClick(const PointerEvent&) {
    Focus();
}

void InputField::OnDisable() {
    EndEdit();
}

void InputField::Update() {
    if (editing && EventSystem::Instance().Focused() != this) {
        EndEdit();  // the focus went elsewhere
        return;
    }
    if (!editing) return;
    if (!Input::typed.empty()) SetText(text + Input::typed);
    if (Input::backspace && !text.empty()) {
        std::u32string chars = text::DecodeUtf8(text);
        chars.pop_back();
        SetText(text::EncodeUtf8(chars));
    }
    if (Input::enter) {
        EndEdit();
        return;
    }
    blink += static_cast<float>(Time::unscaledDeltaTime);
    // The caret shows while blink runs from 0 to 0.5, hides from 0.5 to 1, and so on.
    if (caret) caret->SetActive(static_cast<int>(blink * 2) % 2 == 0);
}

void InputField::Refresh() {
    if (textLabel) {
        // What a player typed is shown as typed: never markup, digits untouched.
        textLabel->richText = false;
        textLabel->localizeDigits = false;
        textLabel->SetText(text);
    }
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
    if (caret) caret->SetActive(editing);
    if (caret && textLabel && caret->HasRect()) {
        // The caret stands where the next letter goes: left of a Persian text, right of a Latin one.
        bool rightToLeft = false;
        for (char32_t c : text::DecodeUtf8(text)) {
            text::Script script = text::ScriptOf(c);
            if (script == text::Script::Arabic || script == text::Script::Latin) {
                rightToLeft = script == text::Script::Arabic;
                break;
            }
        }
        // Half the width reaches the end of a centred text. A text 100 wide puts the caret at 54,
        // or at -54 when its first Arabic or Latin letter is Arabic.
        float half = text.empty() ? 0 : textLabel->PreferredSize(0).x / 2;
        caret->Layout().anchoredPosition.x = rightToLeft ? -half - 4 : half + 4;
    }
}

}  // namespace vorn
