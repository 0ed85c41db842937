/*
 * Counts a stone wall down by one for each finished Vorn and turns its cell into a path at 0.
 * CharacterDone filters the events, DecreaseStone plays the hit, and the last hit goes through
 * Unstone and EditCellState to SetState, which destroys the companion.
 */
#include "level/StoneWallBlock.h"

#include "level/BaseCell.h"
#include "level/BoardVorn.h"
#include "level/CellEffects.h"
#include "level/MapManager.h"

namespace vorn {

void StoneWallBlock::Init(const CellValue& cellValue, Vector3 position) {
    if (cellValue.blockCellValue) blockCellValue = *cellValue.blockCellValue;
    worldPosition = position;
    isStonWall = blockCellValue.isStoneWall;
    stoneValue = blockCellValue.stoneValue;
    SetStonWallValue(stoneValue);
    EventManager::Instance().RegisterGlobalEvent("CharacterDone", *this, &StoneWallBlock::CharacterDone);
}

void StoneWallBlock::SetStonWallValue(int value) {
    if (Label* text = stoneText.Get()) text->SetText(value > 0 ? std::to_string(value) : std::string());
}

void StoneWallBlock::CharacterDone(const EventPayload& data) {
    if (!BoardVorn::FromPayload(data) || !isStonWall || IsBeingDestroyed(GetObject())) return;
    DecreaseStone();
}

void StoneWallBlock::DecreaseStone() {
    // From 2, the first hit shows 1 with cracks and the hit particle; the second reaches 0 and
    // goes to Unstone instead.
    --stoneValue;
    if (MapManager* map = board.Get()) map->ShakeCamera();
    SetStonWallValue(stoneValue);
    if (stoneValue == 0) {
        Unstone();
        return;
    }
    if (Object* crack = stoneCrack.Get()) crack->SetActive(true);
    PlayCellSound(stoneSound);
    PlayUnderRoot(board.Get(), stoneHitParticle.Get());
}

void StoneWallBlock::Unstone() {
    // Clearing the flag first makes CharacterDone ignore any event that still arrives before the
    // object is gone.
    isStonWall = false;
    PlayUnderRoot(board.Get(), stoneDestructParticle.Get());
    PlayCellSound(stoneSound);
    if (SpriteRenderer* sprite = stoneSprite.Get()) sprite->GetObject().SetActive(false);
    EditCellState();
}

void StoneWallBlock::EditCellState() {
    // The map is told before SetState(false) asks for this object's destruction.
    if (MapManager* map = board.Get()) map->ChangeCellType(worldPosition, CellType::Path, MapManager::NewPathValue());
    SetState(false);
}

void StoneWallBlock::SetState(bool state) {
    if (Object* stone = stoneObject.Get()) stone->SetActive(state);
    if (!state) Destroy(GetObject());
}

void StoneWallBlock::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("CharacterDone", *this, &StoneWallBlock::CharacterDone);
}

}  // namespace vorn
