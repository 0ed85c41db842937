#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vorn {

// What a drawable needs to draw itself.
struct DrawContext {
    Renderer& renderer;
    Matrix4 toScreen{1};  // world to screen pixels; the identity under a canvas, whose world is the screen
    float alpha = 1;      // from the canvas groups above
    std::optional<Rect> clip;

    // How many screen pixels one unit of this object's local space spans.
    float PixelsPerUnit(const Matrix4& objectToScreen) const;
};

// The sorting layers, drawn in this order; sprites of one layer are drawn by their order within it.
class SortingLayers {
  public:
    static void Set(std::vector<std::string> names);
    static int IndexOf(const std::string& name);  // unknown names sort with "Default"
};

// A component that draws. Under a canvas it draws in hierarchy order; elsewhere by sorting layer and order.
class Drawable : public Component {
  public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    virtual void Draw(DrawContext& context) = 0;
    Drawable* AsDrawable() final { return this; }
};

}  // namespace vorn
