/*
 * Covers a board cell with a crate and counts it down with finished Vorns. Init compares the cell
 * with its neighbours on the board to decide which cell draws the joined rectangle, then
 * subscribes to the event. Each cell keeps its own count, and UnCrate removes the crate from the
 * board's record.
 */
#include "level/Crate.h"

#include "level/BoardVorn.h"
#include "level/CellEffects.h"
#include "level/MapManager.h"

namespace vorn {

void Crate::Init(const CellValue& value, Int2 idx, Vector3 position) {
    cellValue = value;
    index = idx;
    worldPosition = position;
    // A cell without a crate does not subscribe, and isCrate stays false.
    if (!value.HasCrate()) return;
    isCrate = true;
    crateValue = value.crateCellValue->crateValue;
    SetCrateValue(crateValue);
    SetCrateSprite();
    EventManager::Instance().RegisterGlobalEvent("CharacterDone", *this, &Crate::CharacterDone);
}

void Crate::SetCrateValue(int value) {
    if (Label* text = crateText.Get()) text->SetText(std::to_string(value));
}

bool Crate::IsCrate(int x, int y) const {
    MapManager* map = board.Get();
    if (!map || !map->IsValidMap({x, y}) || !cellValue.crateCellValue) return false;
    const CellConfig* config = map->GetCellConfig({x, y});
    // Compares the authored values, not the running crateValue, so this cell's own countdown does
    // not change the answer.
    return config && config->HasCrate() && config->crateCellValue->crateValue == cellValue.crateCellValue->crateValue;
}

void Crate::SetCrateSprite() {
    if (!cellValue.HasCrate()) return;
    // An equal crate to the left or above means another cell draws the rectangle.
    if (IsCrate(index.x - 1, index.y) || IsCrate(index.x, index.y - 1)) SetCrateState(false);
    SetCratePosition();
}

void Crate::SetCrateState(bool state) {
    crateState = state;
    if (Object* look = crate.Get()) look->SetActive(state);
}

void Crate::SetCratePosition() {
    if (!crateState) return;
    MapManager* map = board.Get();
    const float s = map ? map->GetCellSize() : 1.0f;
    // Both counts begin at this cell, so the board must already hold its crate or the size would
    // be 0.
    int n = 0, m = 0;
    while (IsCrate(index.x + n, index.y)) ++n;
    while (IsCrate(index.x, index.y + m)) ++m;
    const float w = static_cast<float>(n), h = static_cast<float>(m);
    // The middle lies half of the extra cells away, with y falling as rows go down: 3 by 2 cells
    // of size 1 shift by +1 and -0.5.
    if (Object* look = crate.Get())
        look->SetPosition({worldPosition.x + (w - 1) * 0.5f * s, worldPosition.y - (h - 1) * 0.5f * s, 0});
    if (Object* mask = maskCrate.Get()) mask->localScale = {w, h, 1};
    if (SpriteRenderer* sprite = crateSprite.Get()) sprite->size = {2 * w, 2 * h};
    if (SpriteRenderer* frame = crateFrame.Get()) frame->size = {2 * w, 2 * h};
    if (SpriteRenderer* pattern = cratePattern.Get()) pattern->size = {w + 0.005f, h + 0.005f};
}

void Crate::CharacterDone(const EventPayload& data) {
    if (!BoardVorn::FromPayload(data) || !isCrate || IsBeingDestroyed(GetObject())) return;
    DecreaseCrate();
}

void Crate::DecreaseCrate() {
    --crateValue;
    SetCrateValue(crateValue);
    if (crateValue == 0) UnCrate();
}

void Crate::UnCrate() {
    isCrate = false;
    MapManager* map = board.Get();
    PlayUnderRoot(map, crateParticle.Get());
    // Only the drawing cell plays the sound, so one crate is heard once.
    if (crateState) PlayCellSound(breakSound);
    if (CellConfig* config = map ? map->GetCellConfig(worldPosition) : nullptr) config->crateCellValue.reset();
    if (Object* look = crate.Get()) look->SetActive(false);
}

void Crate::SetState(bool state) {
    if (Object* look = crate.Get()) look->SetActive(state);
}

void Crate::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("CharacterDone", *this, &Crate::CharacterDone);
}

}  // namespace vorn
