/*
 * Draws a sprite through DrawPicture or, when no sprite is named, a flat rectangle in the image's
 * colour. Prepare sends the sprite down the same path as Draw, then does the same for the
 * alternate picture against a copy of the preparing state.
 */
#include "engine/widgets/Image.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace vorn {

void Image::SetFillAmount(float amount) {
    style.fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(DrawContext& context) {
    Matrix4 m = context.toScreen * GetObject().WorldMatrix();
    Rect local = GetObject().LocalRect();
    if (sprite.empty()) {
        // Only a horizontal fill affects a flat rectangle. Its left edge stays put: 200 wide at
        // 0.25 draws 50.
        if (style.mode == DrawMode::Filled && style.fillMethod == FillMethod::Horizontal)
            local.width *= style.fillAmount;
        context.renderer.FillRect(local, m, color.WithAlpha(color.a * context.alpha));
        return;
    }
    DrawPicture(context, sprite, local, m, color, style);
}

void Image::Prepare(DrawContext& context) {
    if (!sprite.empty()) Draw(context);  // a flat rectangle has nothing to get ready
    if (alsoReady.empty() || !context.preparing || !context.preparing->alternates) return;
    Preparing aside = *context.preparing;  // what it leaves unready holds nothing back
    DrawContext ahead = context;
    ahead.preparing = &aside;
    DrawPicture(ahead, alsoReady, GetObject().LocalRect(), context.toScreen * GetObject().WorldMatrix(), color, style);
}

}  // namespace vorn
