#pragma once
// Vectors and rotations of the scene. World points are 3-vectors (x right, y up); rotations are quaternions.
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vorn {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Two 32-bit integers: board indices, steps between neighbouring cells, axis masks.
struct Int2 {
    int x = 0, y = 0;
    constexpr Int2 operator+(Int2 o) const { return {x + o.x, y + o.y}; }
    constexpr Int2 operator-(Int2 o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Int2&) const = default;
};

// Euler angles in degrees, applied z, then x, then y, as scene editors show them.
Quaternion EulerDegrees(float x, float y, float z);

// An axis-aligned rectangle: x, y its lower left corner (or upper left in screen pixels).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    Rect Intersect(const Rect& o) const;
};

}  // namespace vorn
