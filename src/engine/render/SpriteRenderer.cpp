/*
 * Draws a sprite through its object's world matrix, and turns a mask's rectangle into an upright
 * clip in screen pixels.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Object.h"

namespace vorn {

void SpriteRenderer::Draw(DrawContext& context) {
    Matrix4 m = context.toScreen * GetObject().WorldMatrix();
    if (flipX || flipY) m = glm::scale(m, Vector3(flipX ? -1 : 1, flipY ? -1 : 1, 1));
    Rect local = LocalRect();
    // The matrix mirrors about the pivot, so the rectangle is mirrored beforehand to stay in
    // place: -1..3 becomes -3..1, which the matrix puts back at -1..3.
    if (flipX) local.x = -local.XMax();
    if (flipY) local.y = -local.YMax();
    DrawPicture(context, sprite, local, m, color, style);
}

Rect RectMask::ScreenRect(const Matrix4& toScreen) const {
    const Object& o = GetObject();
    Rect local = o.HasRect() ? o.LocalRect() : Rect{-size.x / 2, -size.y / 2, size.x, size.y};
    Matrix4 m = toScreen * o.WorldMatrix();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // Turned, any corner may be the outermost, and the clip is wider than the rectangle: 2 x 2 at
    // 45 degrees gives about 2.83 x 2.83.
    for (Vector2 c : {Vector2{local.x, local.y}, Vector2{local.XMax(), local.y}, Vector2{local.x, local.YMax()},
                      Vector2{local.XMax(), local.YMax()}}) {
        glm::vec4 p = m * glm::vec4(c, 0, 1);
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace vorn
