#pragma once
// The "PowerUp" page: sells a power-up or a booster for coins when its stock is empty. Opened over the page
// that asked (the level, the "Booster" page, a lost page), which stays on screen; in a level it pauses the clock
// while it is shown. Too few coins open the shop over it and nothing is charged.
#include <vector>

#include "engine/widgets/Label.h"
#include "ui/Page.h"
#include "userdata/Enums.h"

namespace vorn {

class PowerUpController : public Page {
  public:
    struct PowerUpTypes {
        PowerUp powerUp = PowerUp::None;
        Object* icon = nullptr;
    };
    struct BoosterTypes {
        Booster booster = Booster::None;
        Object* icon = nullptr;
    };

    // Set by the template.
    Label* title = nullptr;
    Label* description = nullptr;
    Label* receivedValue = nullptr;
    Label* requiredValue = nullptr;
    std::vector<PowerUpTypes> powerUpTypes;
    std::vector<BoosterTypes> boosterTypes;

    // What is on sale; the other is None.
    PowerUp powerUp = PowerUp::None;
    Booster booster = Booster::None;
    int required = 0;  // coins
    int received = 0;  // amount granted

    // data: a PowerUp or a Booster.
    void ShowPage(const PageData& data) override;
    void HidePage(const PageData& data) override;
    // Bound to the buy button.
    void Buy();

  private:
    void ShowItem(const std::string& titleKey, const std::string& descriptionKey, const std::string& shopKey);
};

}  // namespace vorn
