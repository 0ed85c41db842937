#pragma once
// The small effects that the obstacles of the board share: a sound started afresh, a burst that outlives its cell.
#include "engine/render/ParticleSystem.h"

namespace vorn {

class MapManager;

// Stops the sound effect and starts it again, so that quick repeats do not pile up.
void PlayCellSound(const char* name);
// Moves the particle system under the board's cell root, so that it outlives its cell, and plays it.
void PlayUnderRoot(MapManager* map, ParticleSystem* particle);

}  // namespace vorn
