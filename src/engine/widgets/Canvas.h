#pragma once
#include "engine/base/Color.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Object.h"

namespace vorn {

// The root of an interface: its rectangle covers the main camera's picture (the whole screen unless the camera is
// letterboxed) in canvas units, which are screen pixels scaled so that the reference resolution fits that picture
// (the longer side gets the extra room). A canvas below another
// one with `overrideSorting` draws in its own sorting layer and order instead of in hierarchy order.
class Canvas : public Component {
  public:
    static constexpr std::uint32_t kKind = kinds::Canvas;
    std::uint32_t KindBits() const override { return kKind; }
    Vector2 referenceResolution{1080, 1920};
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    bool IsRoot() const;
    // Puts a root canvas over the screen; called by the frame before layout and drawing.
    void FitToScreen();

    void Awake() override;
};

// Fades and blocks a whole interface branch.
class CanvasGroup : public Component {
  public:
    static constexpr std::uint32_t kKind = kinds::CanvasGroup;
    std::uint32_t KindBits() const override { return kKind; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // While the object is scaled, what it holds is drawn at its own size into one picture and that picture is
    // drawn scaled (a page that pops in): its pieces are not rasterised, tinted and blended again at every size.
    bool drawnAsOne = false;
};

// A drawable interface element: an image, a text.
class Graphic : public Drawable {
  public:
    Color color = colors::White;
    bool raycastTarget = true;
    // The point (screen pixels, y up) lies on the element's rectangle (which may be turned or scaled).
    bool Contains(Vector2 screen) const;
};

// Makes an interface element: a child object with a rectangle, anchored at the centre of its parent.
Object& MakeRect(Object& parent, std::string name, Vector2 size = {100, 100});

}  // namespace vorn
