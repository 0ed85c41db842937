/*
 * Maps between world units and screen pixels for an orthographic camera whose viewport is given in
 * fractions of the screen. Everything builds on the pixel viewport, computed afresh on each call,
 * so a changed screen size takes effect at once.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"

namespace vorn {

Camera* Camera::Main() {
    return FindComponent<Camera>();
}

Rect Camera::PixelViewport() const {
    return {viewport.x * Screen::width, viewport.y * Screen::height, viewport.width * Screen::width,
            viewport.height * Screen::height};
}

float Camera::Aspect() const {
    Rect px = PixelViewport();
    return px.height > 0 ? px.width / px.height : 1;
}

// orthographicSize is half the visible height: 1080 pixels at size 5 give 108 pixels per unit.
float Camera::PixelsPerUnit() const {
    return orthographicSize > 0 ? PixelViewport().height / (2 * orthographicSize) : 1;
}

Matrix4 Camera::WorldToScreenMatrix() const {
    Rect px = PixelViewport();
    float k = PixelsPerUnit();
    Vector3 eye = GetObject().Position();
    // The steps apply to a point in reverse order: subtract the eye, scale, then move to the
    // viewport's centre.
    Matrix4 m = glm::translate(Matrix4(1), Vector3(px.x + px.width / 2, px.y + px.height / 2, 0));
    m = glm::scale(m, Vector3(k, k, 1));
    return glm::translate(m, Vector3(-eye.x, -eye.y, 0));
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    glm::vec4 p = WorldToScreenMatrix() * glm::vec4(world, 1);
    return {p.x, p.y};
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    glm::vec4 p = glm::inverse(WorldToScreenMatrix()) * glm::vec4(screen.x, screen.y, 0, 1);
    return {p.x, p.y, 0};
}

}  // namespace vorn
