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

    float FillAmount() const { return style.fillAmount; }
    void SetFillAmount(float amount);

    void Draw(DrawContext& context) override;
    void Prepare(DrawContext& context) override;
};

}  // namespace vorn
