#pragma once
#include "engine/async/Signal.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vorn {

// A list that scrolls: its `content` moves inside its viewport (this object, or `viewport`) by drag, wheel and
// inertia, and springs back when pulled past an end.
class ScrollRect : public Component, public PointerHandler {
  public:
    enum class Movement { Elastic, Clamped, Unrestricted };
    Object* content = nullptr;
    Object* viewport = nullptr;  // none: this object
    bool horizontal = false, vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float wheelStep = 120;            // units a wheel notch moves
    Signal<Vector2> onValueChanged;

    Vector2 Velocity() const { return velocity; }
    bool IsDragging() const { return dragging; }
    // 0 at the start (top, or left), 1 at the end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    // Moves the content so that `target` (inside it) lies wholly in the viewport, as little as needed.
    void ScrollIntoView(const Object& target);
    void StopMovement() { velocity = {0, 0}; }

    bool WantsDrag() const override { return IsActiveAndEnabled(); }
    bool WantsScroll() const override { return IsActiveAndEnabled(); }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;
    void LateUpdate() override;

  private:
    Object& View() const { return viewport ? *viewport : GetObject(); }
    // How far the content lies past the allowed range, in viewport units (0 when inside).
    Vector2 Overshoot(Vector2 anchored) const;
    Vector2 ScreenToView(Vector2 screen) const;
    void MoveTo(Vector2 anchored);

    bool dragging = false;
    Vector2 velocity{0, 0};
    Vector2 dragStartPointer{}, dragStartContent{};
    Vector2 lastPosition{};
};

}  // namespace vorn
