#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vorn {

// A pass that draws nothing: each drawable gets ready what it would draw (its pictures rasterised ahead, its texts
// rendered and uploaded), so that the frame that first shows it does none of that work.
struct Preparing {
    // Text pixels that may still be rendered in this pass; a text that would go over waits for the next one (the
    // first text of a pass is always rendered). Counted in pixels, not time, so runs stay the same.
    long textPixels = 0;
    bool renderedText = false;
    int unready = 0;  // what is not ready yet
    // Whether pictures an object may switch to at a touch (a button's pressed look) are asked ahead too: for a
    // page held before it pops in, which may be touched at once, not for a whole scene, whose many buttons'
    // looks would be kept for nothing.
    bool alternates = false;
};

// What a drawable needs to draw itself.
struct DrawContext {
    Renderer& renderer;
    Matrix4 toScreen{1};  // world to screen pixels; the identity under a canvas, whose world is the screen
    float alpha = 1;      // from the canvas groups above
    std::optional<Rect> clip;
    Preparing* preparing = nullptr;  // set: get ready, draw nothing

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
    // Gets ready what Draw would draw in this context, drawing nothing (`context.preparing` is set). What has
    // nothing to get ready (a fill, particles) does nothing.
    virtual void Prepare(DrawContext&) {}
    Drawable* AsDrawable() final { return this; }
};

}  // namespace vorn
