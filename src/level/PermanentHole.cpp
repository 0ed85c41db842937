/*
 * Copies the hole's settings into its mark and tints the sprite with the board's colour for that
 * hole; the board must be set before Init for the tint.
 */
#include "level/PermanentHole.h"

#include "level/ColorTypes.h"
#include "level/MapManager.h"

namespace vorn {

void PermanentHole::Init(const CellValue& cellValue, Int2, Vector3 position, bool) {
    worldPosition = position;
    if (cellValue.holeCellValue) holeCellValue = *cellValue.holeCellValue;
    isPermanent = holeCellValue.isPermanent;
    MapManager* map = board.Get();
    // isPermanent is already stored, so leaving here skips only the tint.
    if (holeCellValue.colorType == ColorType::Gray || !map) return;
    if (const ColorData* colour = map->FindColor(holeCellValue.colorType))
        if (SpriteRenderer* mark = permanentSprite.Get()) mark->color = colour->color;
}

}  // namespace vorn
