#pragma once
#include <string>

#include "engine/render/Picture.h"
#include "engine/widgets/Canvas.h"

namespace vorn {

// A picture filling its element's rectangle; with no sprite, a flat rectangle of its colour.
class Image : public Graphic {
  public:
    std::string sprite;
    PictureStyle style;
    // A picture it may be switched to at a touch (a button's pressed look): asked ahead with its own when a held
    // page is got ready, so that a touch as it pops in does not rasterise it. Nothing waits for it.
    std::string alsoReady;

    float FillAmount() const { return style.fillAmount; }
    void SetFillAmount(float amount);

    void Draw(DrawContext& context) override;
    void Prepare(DrawContext& context) override;
};

}  // namespace vorn
