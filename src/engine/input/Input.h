#pragma once
// The pointer (mouse or touch) and keys, as the frame loop saw them this frame. Positions are screen pixels
// with y up from the bottom left.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace vorn {

struct Input {
    static inline Vector2 pointer{0, 0};
    static inline bool held = false;
    static inline bool wentDown = false;  // this frame
    static inline bool wentUp = false;    // this frame
    static inline float wheel = 0;        // notches this frame, up positive
    static inline std::string typed;      // text typed this frame (UTF-8)
    static inline bool backspace = false, enter = false, back = false;

    // Feeding, by the frame loop or the headless player.
    static void BeginFrame();
    static void PointerDown(Vector2 at);
    static void PointerMove(Vector2 at);
    static void PointerUp(Vector2 at);
};

}  // namespace vorn
