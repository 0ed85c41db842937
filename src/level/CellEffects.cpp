/*
 * Two helpers that skip whatever is missing: audio manager, particle system or board root.
 */
#include "level/CellEffects.h"

#include "audio/AudioManager.h"
#include "engine/scene/Object.h"
#include "level/MapManager.h"

namespace vorn {

void PlayCellSound(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->Stop(AudioType::SFX, name);
        audio->Play(AudioType::SFX, name);
    }
}

void PlayUnderRoot(MapManager* map, ParticleSystem* particle) {
    if (!particle) return;
    // Without a root the burst still plays, under its present parent.
    if (map && map->root) particle->GetObject().SetParent(map->root.Get());
    particle->Play();
}

}  // namespace vorn
