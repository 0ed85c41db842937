#include "level/MultiHole.h"

#include "level/ColorTypes.h"
#include "level/MapManager.h"

namespace vorn {

void MultiHole::Init(const CellValue& cellValue, Int2, Vector3 position, bool) {
    worldPosition = position;
    if (cellValue.holeCellValue) holeCellValue = *cellValue.holeCellValue;
    isMultiHole = holeCellValue.isMultiHole;
    // An empty queue is an authoring error; the companion then keeps its template's look.
    MapManager* map = board.Get();
    if (holeCellValue.multiColorType.empty() || !map) return;
    if (const ColorData* next = map->FindColor(holeCellValue.multiColorType.front())) {
        if (SpriteRenderer* fill = multiHoleSprite.Get()) fill->color = next->color;
        if (SpriteRenderer* rim = multiHoleLineSprite.Get()) rim->color = next->colorTwo;
    }
}

}  // namespace vorn
