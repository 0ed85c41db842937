/*
 * Keeps a hole frozen until enough Vorns have finished. Init takes the count from the hole's
 * record and subscribes; each finished Vorn then goes through CharacterDone to DecreaseFrozen, and
 * the last one to Unfrozen. Thawing changes both the board's record and the hole's look.
 */
#include "level/FrozenHole.h"

#include "audio/AudioManager.h"
#include "level/BaseCell.h"
#include "level/BoardVorn.h"
#include "level/Hole.h"
#include "level/MapManager.h"

namespace vorn {

void FrozenHole::Init(const CellValue& cellValue, Int2, Vector3 position, bool) {
    worldPosition = position;
    if (cellValue.holeCellValue) holeCellValue = *cellValue.holeCellValue;
    isFrozen = holeCellValue.isFrozen;
    frozenValue = holeCellValue.frozenValue;
    SetFrozenValue(frozenValue);
    EventManager::Instance().RegisterGlobalEvent("CharacterDone", *this, &FrozenHole::CharacterDone);
}

void FrozenHole::SetFrozenValue(int value) {
    if (Label* text = frozenText.Get()) text->SetText(value > 0 ? std::to_string(value) : std::string());
}

void FrozenHole::CharacterDone(const EventPayload& data) {
    if (!BoardVorn::FromPayload(data) || !isFrozen || IsBeingDestroyed(GetObject())) return;
    DecreaseFrozen();
}

void FrozenHole::DecreaseFrozen() {
    --frozenValue;
    SetFrozenValue(frozenValue);
    if (frozenValue == 0) {
        // The last count plays the breaking effect instead of the hit effect: from 2, the first
        // Vorn hits and the second breaks.
        Unfrozen();
        return;
    }
    PlayIceSound();
    PlayUnderRoot(frozenHitParticle.Get());
}

void FrozenHole::Unfrozen() {
    // Cleared first, so that CharacterDone ignores further Vorns.
    isFrozen = false;
    PlayUnderRoot(frozenDestructParticle.Get());
    PlayIceSound();
    // From now on the board's searches let Vorns of the colour in.
    MapManager* map = board.Get();
    if (map) {
        // The cast gives null for a config of another kind, and then the record is left alone.
        if (auto* config = dynamic_cast<HoleCellConfig*>(map->GetCellConfig(worldPosition)))
            config->cellValue.isFrozen = false;
    }
    if (SpriteRenderer* sprite = frozenSprite.Get()) sprite->GetObject().SetActive(false);
    SetState(false);
}

void FrozenHole::SetState(bool state) {
    if (Object* ice = frozenObject.Get()) ice->SetActive(state);
    MapManager* map = board.Get();
    // UnFrozen turns on the animator that Hole::Init switched off.
    if (auto* hole = map ? dynamic_cast<Hole*>(map->GetCell(worldPosition)) : nullptr) hole->UnFrozen();
}

void FrozenHole::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("CharacterDone", *this, &FrozenHole::CharacterDone);
}

void FrozenHole::PlayIceSound() {
    if (AudioManager* audio = AudioManager::Instance()) {
        // Several frozen holes can answer one event, so the sound is restarted.
        audio->Stop(AudioType::SFX, iceSound);
        audio->Play(AudioType::SFX, iceSound);
    }
}

void FrozenHole::PlayUnderRoot(ParticleSystem* particle) {
    if (!particle) return;
    MapManager* map = board.Get();
    // Under the board's root the particles no longer depend on their former parent staying active.
    if (map && map->root) particle->GetObject().SetParent(map->root.Get());
    particle->Play();
}

}  // namespace vorn
