#include "engine/widgets/Canvas.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace vorn {

namespace {
// The part of the screen the interface covers: the main camera's picture, so that a letterboxed camera keeps
// the interface inside its bars; the whole screen without a camera.
Rect InterfaceArea() {
    if (const Camera* camera = Camera::Main()) return camera->PixelViewport();
    return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}
}  // namespace

float Canvas::ScaleFactor() const {
    // Every canvas of the screen shares the root's scale.
    const Rect area = InterfaceArea();
    return std::min(area.width / referenceResolution.x, area.height / referenceResolution.y);
}

bool Canvas::IsRoot() const {
    Object* parent = GetObject().Parent();
    return !parent || !parent->GetInParent<Canvas>();
}

void Canvas::Awake() {
    GetObject().Layout();
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    Object& o = GetObject();
    const Rect area = InterfaceArea();
    float scale = ScaleFactor();
    RectLayout& layout = o.Layout();
    layout.anchorMin = layout.anchorMax = layout.pivot = {0.5f, 0.5f};
    layout.sizeDelta = {area.width / scale, area.height / scale};
    layout.anchoredPosition = {area.x + area.width / 2, area.y + area.height / 2};
    o.localScale = {scale, scale, 1};
    o.localRotation = Quaternion(1, 0, 0, 0);
}

bool Graphic::Contains(Vector2 screen) const {
    const Object& o = GetObject();
    Vector3 local = o.InverseTransformPoint({screen.x, screen.y, 0});
    return o.LocalRect().Contains({local.x, local.y});
}

Object& MakeRect(Object& parent, std::string name, Vector2 size) {
    Object& child = parent.AddChild(std::move(name));
    child.Layout().sizeDelta = size;
    return child;
}

}  // namespace vorn
