/*
 * Maps three template paths to functions that each build their pop-up under the parent they are
 * handed and give back the object they built.
 */
#include "game/boosters/BoosterPages.h"

#include "engine/scene/Templates.h"
#include "game/boosters/BoosterViews.h"
#include "game/powerups/PowerUpViews.h"

namespace vorn {

void RegisterBoosterPages() {
    templates::Register("PopUps/Booster", [](Object& parent) -> Object& { return BoosterView(parent); });
    templates::Register("PopUps/PowerUp", [](Object& parent) -> Object& { return PowerUpView(parent); });
    templates::Register("PopUps/UnlockPowerUp", [](Object& parent) -> Object& { return UnlockPowerUpView(parent); });
}

}  // namespace vorn
