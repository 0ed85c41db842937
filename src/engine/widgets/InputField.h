#pragma once
// A field the player types into: a tap focuses it, typed text (Persian too) is added, backspace removes the
// last character, enter or a tap elsewhere ends the edit.
#include <string>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

namespace vorn {

class InputField : public Selectable {
  public:
    Label* textLabel = nullptr;     // shows the text as typed: no markup, digits untouched
    Object* placeholder = nullptr;  // shown while the text is empty
    Object* caret = nullptr;        // blinks at the end of the text while focused
    int characterLimit = 0;         // characters; 0: no limit
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& Text() const { return text; }
    // Keeps to the limit and drops control characters.
    void SetText(const std::string& value, bool notify = true);
    bool IsFocused() const;
    void Focus();
    void EndEdit();

    void OnPointerClick(const PointerEvent&) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Refresh();
    std::string text;
    bool editing = false;
    float blink = 0;
};

}  // namespace vorn
