/*
 * Gives the cells their shared set-up, crate and removal. Init stores the record and place that
 * the later SetCellState pass uses: first the derived cell's own SetCellValue, then the crate.
 */
#include "level/BaseCell.h"

#include "engine/scene/Object.h"
#include "level/Cell.h"
#include "level/MapManager.h"

namespace vorn {

bool IsBeingDestroyed(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent())
        if (at->IsDestroyed()) return true;
    return false;
}

void BaseCell::Init(const CellValue& value, Int2 idx, Vector3 position, bool effect) {
    cellValue = value;
    index = idx;
    worldPosition = position;
    isEffect = effect;
    // The effect starts last, so that an override of EffectCell can read the fields set above.
    if (effect) EffectCell();
}

Task BaseCell::DestroyCell() {
    Destroy(GetObject());
    return Task();
}

void BaseCell::SetCellState() {
    SetCellValue();
    SetCrateSprite();
}

void BaseCell::SetCrateSprite() {
    if (!cellValue.HasCrate()) return;
    MapManager* map = Board();
    if (!map || !map->cell || !map->cell->crateData.crate) return;
    Object& crate = map->cell->crateData.crate(GetObject());
    if (auto* companion = crate.Get<CellCompanion>()) {
        companion->board = map;
        companion->Init(cellValue, index, worldPosition);
    }
}

}  // namespace vorn
