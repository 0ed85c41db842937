#include "engine/widgets/Canvas.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace vorn {

float Canvas::ScaleFactor() const {
    // Every canvas of the screen shares the root's scale.
    return std::min(Screen::width / referenceResolution.x, Screen::height / referenceResolution.y);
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
    float scale = ScaleFactor();
    RectLayout& layout = o.Layout();
    layout.anchorMin = layout.anchorMax = layout.pivot = {0.5f, 0.5f};
    layout.sizeDelta = {Screen::width / scale, Screen::height / scale};
    layout.anchoredPosition = {Screen::width / 2.0f, Screen::height / 2.0f};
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
