/*
 * Keeps pointer events in shared state; BeginFrame has to run before a frame's events are fed, or
 * it wipes their marks.
 */
#include "engine/input/Input.h"

namespace vorn {

void Input::BeginFrame() {
    // held and pointer are left alone, since a press can outlast the frame.
    wentDown = wentUp = false;
    wheel = 0;
    typed.clear();
    backspace = enter = back = false;
}

void Input::PointerDown(Vector2 at) {
    pointer = at;
    held = true;
    wentDown = true;
}

void Input::PointerMove(Vector2 at) {
    pointer = at;
}

void Input::PointerUp(Vector2 at) {
    pointer = at;
    held = false;
    wentUp = true;
}

}  // namespace vorn
