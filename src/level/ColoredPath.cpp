/*
 * Tints the overlay from the palette and tweens its scale; Init must run first, since UnAnimate
 * returns to the scale stored there.
 */
#include "level/ColoredPath.h"

#include "engine/tween/Shortcuts.h"
#include "level/ColorTypes.h"
#include "level/MapManager.h"

namespace vorn {

void ColoredPath::Init(const CellValue& cellValue) {
    defaultScale = GetObject().localScale;
    // Without a path value the colour is Cream; without a board or palette entry the sprites keep
    // their colours.
    const ColorType type = cellValue.pathCellValue ? cellValue.pathCellValue->colorType : ColorType::Cream;
    MapManager* map = board.Get();
    if (const ColorData* colour = map ? map->FindColor(type) : nullptr) {
        if (SpriteRenderer* overlay = path.Get()) overlay->color = colour->color;
        if (SpriteRenderer* rim = pathRim.Get()) rim->color = colour->colorTwo;
    }
}

void ColoredPath::Animate() {
    DOScale(GetObject(), animateScale, animateTime);
}

void ColoredPath::UnAnimate() {
    DOScale(GetObject(), defaultScale, animateTime);
}

}  // namespace vorn
