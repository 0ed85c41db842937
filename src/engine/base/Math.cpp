/*
 * Builds a rotation from three angles and cuts two rectangles down to their common part.
 */
#include "engine/base/Math.h"

#include <algorithm>

namespace vorn {

Quaternion EulerDegrees(float x, float y, float z) {
    Quaternion qx = glm::angleAxis(glm::radians(x), Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(glm::radians(y), Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(glm::radians(z), Vector3(0, 0, 1));
    return qy * qx * qz;
}

Rect Rect::Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
    // Spans 0..2 and 5..8 give x0 = 5 and x1 = 2; the width is held at 0 instead of -3.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace vorn
