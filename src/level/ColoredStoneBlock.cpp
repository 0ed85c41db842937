/*
 * Runs the countdown of a coloured stone and turns its cell into a path at the end. Init copies
 * the cell's record, tints the look and subscribes to the dragging event; SetColoredValue has to
 * follow once the board can answer for its holes, as it sets the counter. From then on a matching
 * event passes through CharacterDraggingDone and DecreaseStone to Unstone.
 */
#include "level/ColoredStoneBlock.h"

#include "level/BaseCell.h"
#include "level/BoardSegment.h"
#include "level/CellEffects.h"
#include "level/ColorTypes.h"
#include "level/MapManager.h"

namespace vorn {

void ColoredStoneBlock::Init(const CellValue& cellValue, Vector3 position) {
    if (cellValue.blockCellValue) blockCellValue = *cellValue.blockCellValue;
    worldPosition = position;
    isColoredStone = blockCellValue.isColoredStone;
    MapManager* map = board.Get();
    // Without a board or a palette entry the sprites and particles keep the colours they came
    // with.
    if (const ColorData* colour = map ? map->FindColor(blockCellValue.colorType) : nullptr) {
        if (SpriteRenderer* sprite = stoneSprite.Get()) sprite->color = colour->color;
        if (SpriteRenderer* exit = stoneExitSprite.Get()) exit->color = colour->colorTwo;
        if (ParticleSystem* particle = stoneDestructParticle.Get()) particle->colors = {colour->color};
    }
    EventManager::Instance().RegisterGlobalEvent("CharacterDraggingDone", *this,
                                                 &ColoredStoneBlock::CharacterDraggingDone);
}

void ColoredStoneBlock::SetColoredValue() {
    coloredValue = 0;
    MapManager* map = board.Get();
    if (!map) return;
    const Int2 size = map->GetMapSize();
    // Only a hole's own colour counts, not the queue of a multi-hole: three holes of the stone's
    // colour give 3.
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (const HoleCellConfig* hole = map->GetHoleConfig({x, y});
                hole && hole->cellType == CellType::Hole && hole->cellValue.colorType == blockCellValue.colorType)
                ++coloredValue;
    ShowValue();
}

void ColoredStoneBlock::CharacterDraggingDone(const EventPayload& data) {
    const BoardSegment* segment = BoardSegment::FromPayload(data);
    // An opened stone is turned away here, so late events cannot move the count again.
    if (!segment || !isColoredStone || IsBeingDestroyed(GetObject())) return;
    if (segment->GetCharacterValue().normalCharacterValue.colorType != blockCellValue.colorType) return;
    DecreaseStone();
}

void ColoredStoneBlock::DecreaseStone() {
    --coloredValue;
    if (MapManager* map = board.Get()) map->ShakeCamera();
    ShowValue();
    // The test is for exactly 0: from 2 the count goes 1, 0 and opens on the second Vorn.
    if (coloredValue == 0) Unstone();
}

void ColoredStoneBlock::Unstone() {
    // Cleared first, so that an event arriving during the steps below is ignored.
    isColoredStone = false;
    PlayUnderRoot(board.Get(), stoneDestructParticle.Get());
    if (MapManager* map = board.Get()) map->ChangeCellType(worldPosition, CellType::Path, MapManager::NewPathValue());
    SetState(false);
}

void ColoredStoneBlock::SetState(bool) {
    if (Object* stone = stoneObject.Get()) stone->SetActive(false);
    Destroy(GetObject());
}

void ColoredStoneBlock::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("CharacterDraggingDone", *this,
                                               &ColoredStoneBlock::CharacterDraggingDone);
}

void ColoredStoneBlock::ShowValue() {
    if (Label* text = coloredText.Get()) text->SetText(coloredValue > 0 ? std::to_string(coloredValue) : std::string());
}

}  // namespace vorn
