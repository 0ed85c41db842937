/*
 * Turns each frame's pointer state into hook calls on interface components. A press is hit-tested
 * against the painter's order, and the nearest components up the object tree that want presses and
 * drags are remembered until the release. Moves and the release then go to those two targets,
 * wherever the pointer is by then. Press, move and release are handled in that order, so a tap
 * that begins and ends within one frame still gives down, up and click.
 */
#include "engine/app/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Hooks.h"
#include "engine/widgets/Controls.h"

namespace vorn {

EventSystem& EventSystem::Instance() {
    static EventSystem system;
    return system;
}

void EventSystem::Reset() {
    pressTarget.Reset();
    dragTarget.Reset();
    focused.Reset();
    pressing = dragging = cancelled = pressOnInterface = false;
}

// The painter lists the topmost graphic first, so the first match wins, even when nothing on it
// handles events: it still covers what lies below. Activity is checked again because hooks may
// have changed it since the list was gathered.
Graphic* EventSystem::Raycast(const Painter& painter, Vector2 screen) const {
    for (const auto& item : painter.RaycastOrder()) {
        Graphic* graphic = item.graphic;
        if (graphic->IsDestroyed() || !graphic->IsActiveAndEnabled()) continue;
        if (item.clip && !item.clip->Contains(screen)) continue;
        if (graphic->Contains(screen)) return graphic;
    }
    return nullptr;
}

// Looked up anew for every send, as an earlier hook may have destroyed or disabled the target; the
// event is then dropped.
PointerHandler* EventSystem::Handler(const Weak<Component>& component) {
    Component* c = component.Get();
    if (!c || c->IsDestroyed() || !c->IsActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerHandler*>(c);
}

// Climbs from the hit object to the root, so a press on a button's label reaches the button.
Weak<Component> EventSystem::FindHandler(Object* from, bool (PointerHandler::*wants)() const) const {
    for (Object* at = from; at; at = at->Parent()) {
        for (size_t i = 0; i < at->ComponentCount(); ++i) {
            Component& c = at->ComponentAt(i);
            if (c.IsDestroyed() || !c.IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<PointerHandler*>(&c); handler && (handler->*wants)()) return Weak(&c);
        }
    }
    return {};
}

void EventSystem::SetFocus(Component* component) {
    if (focused.Get() == component) return;
    focused = Weak(component);
    if (onTextInput) onTextInput(component != nullptr);
}

void EventSystem::Process(const Painter& painter) {
    Vector2 at = Input::pointer;
    PointerEvent event{at, pressPosition, at - lastPosition, 0};
    auto send = [&](const Weak<Component>& target, const char* name, auto method) {
        if (PointerHandler* handler = Handler(target))
            CallHook(*target.Get(), name, [&] { (handler->*method)(event); });
    };

    if (Input::wentDown) {
        Graphic* hit = Raycast(painter, at);
        pressOnInterface = hit != nullptr;
        Object* object = hit ? &hit->GetObject() : nullptr;
        pressTarget = FindHandler(object, &PointerHandler::WantsPress);
        dragTarget = FindHandler(object, &PointerHandler::WantsDrag);
        pressing = true;
        dragging = cancelled = false;
        pressPosition = lastPosition = at;
        event.pressPosition = at;
        // The delta was measured from where the last press left off.
        event.delta = {0, 0};
        // Focus goes before OnPointerDown is sent, so that hook can claim it anew.
        if (focused && focused.Get() != pressTarget.Get()) SetFocus(nullptr);
        send(pressTarget, "OnPointerDown", &PointerHandler::OnPointerDown);
    }

    if (pressing && Input::held && at != lastPosition) {
        // With a threshold of 12 and a dpiScale of 2, the pointer must be more than 24 pixels from
        // the press; exactly 24 is no drag yet.
        if (!dragging && glm::length(at - pressPosition) > dragThreshold * Screen::dpiScale && Handler(dragTarget)) {
            dragging = true;
            if (pressTarget.Get() != dragTarget.Get()) {
                // The drag belongs to a list (say) below the pressed button: the button lets go.
                if (PointerHandler* handler = Handler(pressTarget)) handler->OnPointerCancel();
                cancelled = true;
            }
            // The drag begins where the press was; the OnDrag that follows in the same frame
            // carries the current position.
            event.position = pressPosition;
            send(dragTarget, "OnBeginDrag", &PointerHandler::OnBeginDrag);
            event.position = at;
        }
        if (dragging) send(dragTarget, "OnDrag", &PointerHandler::OnDrag);
        lastPosition = at;
    }

    if (pressing && Input::wentUp) {
        send(pressTarget, "OnPointerUp", &PointerHandler::OnPointerUp);
        if (!cancelled && pressTarget) {
            // A click needs the release over the pressed element (or something inside it).
            Graphic* hit = Raycast(painter, at);
            Object* target = &pressTarget.Get()->GetObject();
            if (hit && (&hit->GetObject() == target || hit->GetObject().IsChildOf(*target)))
                send(pressTarget, "OnPointerClick", &PointerHandler::OnPointerClick);
        }
        if (dragging) send(dragTarget, "OnEndDrag", &PointerHandler::OnEndDrag);
        pressing = dragging = false;
        pressTarget.Reset();
        dragTarget.Reset();
    }

    if (Input::wheel != 0) {
        Graphic* hit = Raycast(painter, at);
        Weak<Component> target = FindHandler(hit ? &hit->GetObject() : nullptr, &PointerHandler::WantsScroll);
        event.scroll = Input::wheel;
        send(target, "OnScroll", &PointerHandler::OnScroll);
    }
}

}  // namespace vorn
