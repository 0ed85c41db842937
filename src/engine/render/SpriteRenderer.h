#pragma once
#include <string>

#include "engine/render/Picture.h"

namespace vorn {

// A picture in the world (or under a canvas), centred on its object at `pivot`, `size` world units large.
class SpriteRenderer : public Drawable {
  public:
    std::string sprite;  // asset path of an SVG picture; empty draws nothing
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    Color color = colors::White;
    bool flipX = false, flipY = false;
    PictureStyle style;

    void Draw(DrawContext& context) override;
    void Prepare(DrawContext& context) override { Draw(context); }  // its picture, asked ahead
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

// Clips whatever lies below its object to its rectangle: the object's interface rectangle when it has one,
// else `size` around the object.
class RectMask : public Component {
  public:
    static constexpr std::uint32_t kKind = kinds::RectMask;
    std::uint32_t KindBits() const override { return kKind; }
    Vector2 size{1, 1};
    // The clip in screen pixels, given the object's world-to-screen matrix.
    Rect ScreenRect(const Matrix4& toScreen) const;
};

}  // namespace vorn
