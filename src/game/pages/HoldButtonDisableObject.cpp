/*
 * LateUpdate compares the button's press with `held` and calls OnPointerDown or OnPointerUp only
 * when they differ, so targets are switched once per change, not every frame.
 */
#include "game/pages/HoldButtonDisableObject.h"

#include "engine/input/Input.h"

namespace vorn {

void HoldButtonDisableObject::OnPointerDown() {
    held = true;
    for (Object* target : targetUI)
        if (target) target->SetActive(false);
    for (CanvasGroup* group : canvasGroup)
        if (group) group->alpha = 0;
}

void HoldButtonDisableObject::OnPointerUp() {
    held = false;
    for (Object* target : targetUI)
        if (target) target->SetActive(true);
    for (CanvasGroup* group : canvasGroup)
        if (group) group->alpha = 1;
}

void HoldButtonDisableObject::LateUpdate() {
    Button* button = Get<Button>();
    Graphic* area = Get<Graphic>();
    // With no graphic on the object there is no area to test, and the press alone decides.
    bool pressed = button && button->IsPressed() && (!area || area->Contains(Input::pointer));
    if (pressed && !held)
        OnPointerDown();
    else if (!pressed && held)
        OnPointerUp();
}

}  // namespace vorn
