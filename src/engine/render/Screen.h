#pragma once
#include "engine/base/Math.h"

namespace vorn {

// The drawing surface, in pixels, with y up from the bottom left as everywhere in the engine.
struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpiScale = 1;  // pixels per window point (2 on a high-density display)
    static Rect SafeArea() { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
    static Vector2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }
};

}  // namespace vorn
