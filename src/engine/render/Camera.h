#pragma once
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vorn {

// An orthographic camera: it looks down the z axis at its object's position; `orthographicSize` is half the
// height it shows, in world units, inside its viewport (a part of the screen, 0..1 on each axis).
class Camera : public Component {
  public:
    static constexpr std::uint32_t kKind = kinds::Camera;
    std::uint32_t KindBits() const override { return kKind; }
    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};
    Color backgroundColor = Color::Rgb(0x2A2A72);
    bool clearBackground = true;

    // The first enabled camera of the loaded scenes.
    static Camera* Main();

    Rect PixelViewport() const;
    float PixelsPerUnit() const;
    Matrix4 WorldToScreenMatrix() const;
    Vector2 WorldToScreen(Vector3 world) const;
    // A screen point (pixels, y up) on the camera's plane z = 0.
    Vector3 ScreenToWorld(Vector2 screen) const;
    float Aspect() const;
};

}  // namespace vorn
