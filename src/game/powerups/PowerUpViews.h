#pragma once
// Templates of the power-ups: the in-level bar of three buttons with their hints, the "PowerUp" purchase page
// and the "UnlockPowerUp" page.
#include "engine/scene/Object.h"
#include "userdata/Enums.h"

namespace vorn {

class GameUIController;
class Label;

// The marks a power-up or booster button carries: its stock badge, the plus of an empty stock, and the lock
// with the level that opens it.
struct ButtonMarks {
    Object& countBack;
    Label& count;
    Object& plus;
    Object& lock;
    Label& lockLevel;
};
ButtonMarks AddButtonMarks(Object& button, float size);

// Fills the in-level page's power-up bar (`page.powerUpBar`) and `page.powerUps`; `content` holds the hints.
void PowerUpBar(GameUIController& page, Object& content);

Object& PowerUpView(Object& parent);
Object& UnlockPowerUpView(Object& parent);

// The icon of a power-up or booster under art/, as the pages show it.
const char* PowerUpArt(PowerUp powerUp);
const char* BoosterArt(Booster booster);

}  // namespace vorn
