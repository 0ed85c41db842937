#pragma once
// Sends the pointer to the interface: whatever lies on top takes it.
#include "engine/app/Painter.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Weak.h"

namespace vorn {

class EventSystem {
  public:
    static EventSystem& Instance();

    float dragThreshold = 12;  // screen pixels (times the display's density)

    // Reads this frame's pointer and sends the events. `painter` must hold this frame's order.
    void Process(const Painter& painter);
    // The topmost element that takes the pointer at that screen point, or nullptr.
    Graphic* Raycast(const Painter& painter, Vector2 screen) const;
    // The current press (or the last one) began on an interface element: the world below should ignore it.
    bool PressOnInterface() const { return pressOnInterface; }
    bool IsDragging() const { return dragging; }

    // Keyboard focus, for text input.
    Component* Focused() const { return focused.Get(); }
    void SetFocus(Component* component);
    std::function<void(bool)> onTextInput;  // the frame loop switches the platform's text input

    void Reset();

  private:
    static PointerHandler* Handler(const Weak<Component>& component);
    Weak<Component> FindHandler(Object* from, bool (PointerHandler::*wants)() const) const;

    Weak<Component> pressTarget, dragTarget;
    Weak<Component> focused;
    Vector2 pressPosition{}, lastPosition{};
    bool pressing = false, dragging = false, cancelled = false, pressOnInterface = false;
};

}  // namespace vorn
