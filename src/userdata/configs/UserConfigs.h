#pragma once
#include <vector>

#include "engine/records/Record.h"
#include "userdata/UserData.h"

namespace vorn {

// Starting balances, the heart clock, unlock levels of the menu and small offers, and the booster and
// power-up entries copied into the saved game when one is unlocked.
struct UserConfigs {
    int starterCoin = 450;
    int maxHeart = 5;
    float reloadHeartMinutes = 30;
    int menuUnlockLevel = 15;
    int showWinDoublerUnlockLevel = 15;
    int rateUsLevel = 42;
    std::vector<PowerUpData> powerUps;
    std::vector<BoosterData> boosters;
};
VORN_RECORD(UserConfigs, (),
            (starterCoin, maxHeart, reloadHeartMinutes, menuUnlockLevel, showWinDoublerUnlockLevel, rateUsLevel,
             powerUps, boosters))

}  // namespace vorn
