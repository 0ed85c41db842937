/*
 * Runs the unlock-level lookup for two boosters and three power-ups and drops the answers, leaving
 * only what the lookups themselves keep.
 */
#include "userdata/UserManager.h"

namespace vorn {

void UserManager::FillUnlockLevelCaches() {
    GetBoosterUnlockLevel(Booster::Scissor);
    GetBoosterUnlockLevel(Booster::Timer);
    GetPowerUpUnlockLevel(PowerUp::CharacterPicker);
    GetPowerUpUnlockLevel(PowerUp::TimeFreezer);
    GetPowerUpUnlockLevel(PowerUp::Hammer);
}

}  // namespace vorn
