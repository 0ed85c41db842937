/*
 * Turns pointer events into pressed looks, value changes and signals. Presses, drags and clicks
 * take effect only while IsInteractable holds, but release and cancel skip that check, so a button
 * switched off in mid-press still comes back up. Toggle and slider store the new value and update
 * their visuals before they emit, so a listener sees the finished state.
 */
#include "engine/widgets/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Canvas.h"
#include "platform/Log.h"

namespace vorn {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const Object* at = &GetObject(); at; at = at->Parent())
        if (auto* group = at->Get<CanvasGroup>(); group && !group->interactable) return false;
    return true;
}

void Button::Sink(bool down) {
    // A repeated press must stop here: it would store the sunk position as the rest position. A
    // release with no press before it would move the face to a rest position not taken yet.
    if (pressed == down) return;
    pressed = down;
    if (!face) return;
    RectLayout& layout = face->Layout();
    if (down) {
        faceRest = layout.anchoredPosition;
        layout.anchoredPosition.y -= sinkDepth;
        face->localScale = {pressedScale, pressedScale, 1};
    } else {
        layout.anchoredPosition = faceRest;
        face->localScale = {1, 1, 1};
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) Sink(true);
}
void Button::OnPointerUp(const PointerEvent&) {
    Sink(false);
}
void Button::OnPointerCancel() {
    Sink(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Click();
}

void Button::Click() {
    if (!IsInteractable()) return;
    if (onAnyClick) onAnyClick(*this);
    try {
        onClick.Emit();
    } catch (const std::exception& error) {
        log::Error("Button {} OnClick - Exception: {}", GetObject().name, error.what());
    }
}

void Toggle::SetIsOn(bool value, bool notify) {
    bool changed = on != value;
    on = value;
    if (checkmark) checkmark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
    if (changed && notify) onValueChanged.Emit(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    SetIsOn(!on);
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetValue(float v, bool notify) {
    if (!std::isfinite(v)) return;
    // std::clamp needs its low bound first, so the ends are sorted in case minValue is the larger.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value;
    value = v;
    Refresh();
    if (changed && notify) onValueChanged.Emit(value);
}

void Slider::Refresh() {
    float t = NormalizedValue();
    if (fillRect) {
        RectLayout& f = fillRect->Layout();
        // The anchors carry the value, so the fill scales with its parent. At t = 0.25 it spans 0
        // to 0.25, or 0.75 to 1 when right to left.
        f.anchorMin = {rightToLeft ? 1 - t : 0, 0};
        f.anchorMax = {rightToLeft ? 1 : t, 1};
        f.sizeDelta = {0, 0};
        f.anchoredPosition = {0, 0};
    }
    if (handleRect) {
        RectLayout& h = handleRect->Layout();
        float x = rightToLeft ? 1 - t : t;
        h.anchorMin = {x, 0};
        h.anchorMax = {x, 1};
        h.anchoredPosition = {0, 0};
    }
}

void Slider::SetFromScreen(Vector2 screen) {
    Vector3 local = GetObject().InverseTransformPoint({screen.x, screen.y, 0});
    Rect r = GetObject().LocalRect();
    if (r.width <= 0) return;
    // For a rectangle starting at x = -100 and 200 wide, local x = 50 gives t = 0.75, or 0.25 when
    // right to left.
    float t = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    if (rightToLeft) t = 1 - t;
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    if (IsInteractable()) SetFromScreen(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) SetFromScreen(e.position);
}

}  // namespace vorn
