#pragma once
// The "UnlockPowerUp" page: presents a power-up the first time a level unlocks it. The level's opening chain
// waits on it; its button sends "UnlockPowerUpDone", upon which the level unlocks the power-up and goes on.
#include <vector>

#include "engine/widgets/Label.h"
#include "game/powerups/PowerUpController.h"
#include "ui/Page.h"

namespace vorn {

class UnlockPowerUpController : public Page {
  public:
    Label* titleText = nullptr;
    Label* descriptionText = nullptr;
    std::vector<PowerUpController::PowerUpTypes> powerUpTutorials;  // one picture per power-up

    // The text keys of a power-up's introduction: HAMMER_TITLE_UNLOCKED, HAMMER_DESCRIPTION_UNLOCKED.
    static std::string TitleKey(PowerUp powerUp);
    static std::string DescriptionKey(PowerUp powerUp);

    // data: the PowerUp.
    void ShowPage(const PageData& data) override;
    void Done();
};

}  // namespace vorn
