#pragma once
// Boosters, power-ups and the board features already introduced. Counts never go below 0 nor wrap. Callers
// send "UpdateBooster" or "UpdatePowerUp" after a change.
#include <vector>

#include "userdata/UserDataHub.h"

namespace vorn {

struct BoosterUnlockData {
    Booster type = Booster::None;
    int level = 0;  // 0: no level introduces it
};

struct PowerUpUnlockData {
    PowerUp type = PowerUp::None;
    int level = 0;
};

class Inventory : public virtual UserDataHub {
  public:
    // The number of the first level that introduces the item, 0 when none; cached for the manager's life.
    int GetBoosterUnlockLevel(Booster booster);
    int GetPowerUpUnlockLevel(PowerUp powerUp);

    // Appends the UserConfigs entry of the type (its count and value) unless the type has an entry.
    void UnlockBooster(Booster booster);
    bool IsBoosterUnlocked(Booster booster);
    // Unlocks first when needed, then adds the signed amount.
    void SaveBooster(Booster booster, int amount);
    int GetBooster(Booster booster);
    // The effect value of the config entry.
    int GetBoosterValue(Booster booster);

    void UnlockPowerUp(PowerUp powerUp);
    bool IsPowerUpUnlocked(PowerUp powerUp);
    void SavePowerUp(PowerUp powerUp, int amount);
    int GetPowerUp(PowerUp powerUp);
    int GetPowerUpValue(PowerUp powerUp);

    void UnlockFeature(Feature feature);
    bool IsFeatureUnlocked(Feature feature);

  private:
    std::vector<BoosterUnlockData> boosterUnlockData;
    std::vector<PowerUpUnlockData> powerUpUnlockData;
};

}  // namespace vorn
