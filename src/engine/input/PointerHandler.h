#pragma once
#include "engine/base/Math.h"

namespace vorn {

struct PointerEvent {
    Vector2 position;       // screen pixels, y up
    Vector2 pressPosition;  // where the press began
    Vector2 delta;          // since the last event of this press
    float scroll = 0;
};

// What an interface component does with the pointer. The event system sends a press to the first handler
// that wants presses on the hit element or above it, a drag to the first that wants drags, a wheel turn to
// the first that wants scrolling. A press that turns into a drag of another handler is cancelled.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool WantsPress() const { return false; }
    virtual bool WantsDrag() const { return false; }
    virtual bool WantsScroll() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerCancel() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
};

}  // namespace vorn
