#pragma once
// The interactive controls: button, toggle, slider.
#include <functional>
#include <string>

#include "engine/async/Signal.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vorn {

// A control that can be switched off, by itself or by a canvas group above it.
class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;
    bool IsInteractable() const;
    bool WantsPress() const override { return true; }
};

// Sinks while pressed (its `face` moves down and shrinks a little) and reports a click.
class Button : public Selectable {
  public:
    Signal<> onClick;
    Object* face = nullptr;  // the part that sinks; none: nothing moves
    float sinkDepth = 10;    // units
    float pressedScale = 0.97f;
    // Called for every click of every button before its own listeners (the click sound).
    static inline std::function<void(Button&)> onAnyClick;

    bool IsPressed() const { return pressed; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerCancel() override;
    void OnPointerClick(const PointerEvent&) override;
    // What a click does, also for a tap of the headless player.
    void Click();

  private:
    void Sink(bool down);
    bool pressed = false;
    Vector2 faceRest{};
};

class Toggle : public Selectable {
  public:
    Signal<bool> onValueChanged;
    Object* checkmark = nullptr;  // shown while on
    Object* offMark = nullptr;    // shown while off

    bool IsOn() const { return on; }
    // With `notify` the listeners hear of it.
    void SetIsOn(bool value, bool notify = true);
    void OnPointerClick(const PointerEvent&) override;
    void Awake() override { SetIsOn(on, false); }

  private:
    bool on = false;
};

// A value between two ends, set by pressing or dragging along it. The fill grows from the start side.
class Slider : public Selectable {
  public:
    Signal<float> onValueChanged;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool rightToLeft = false;
    Object* fillRect = nullptr;    // stretched from the start to the value
    Object* handleRect = nullptr;  // placed at the value

    float Value() const { return value; }
    void SetValue(float v, bool notify = true);
    float NormalizedValue() const;
    bool WantsDrag() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Awake() override { Refresh(); }

  private:
    void SetFromScreen(Vector2 screen);
    void Refresh();
    float value = 0;
};

}  // namespace vorn
