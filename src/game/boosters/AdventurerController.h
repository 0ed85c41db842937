#pragma once
// The win-streak panel of the "Booster" page: locked below the adventurer's unlock level (which also ends the
// streak), else the lit pips of the streak, its picture, "3/5" and the gift of the current streak. The first
// visit at or past the unlock level unlocks the adventurer for good and opens its introduction once.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace vorn {

class BoosterController;

class AdventurerController : public Component {
  public:
    // Set by the template.
    Object* lockObject = nullptr;
    Label* unlockText = nullptr;
    Object* unlockObject = nullptr;
    std::vector<Object*> winStreakCounts;  // pip i lit while i < streak
    Label* winStreakText = nullptr;
    Label* winStreakTimerText = nullptr;
    Label* winStreakScissorText = nullptr;
    std::vector<Object*> winStreakIcons;  // one picture per streak value, index = streak
    Object* unlockPanel = nullptr;
    Object* adventurerInfoPanel = nullptr;
    BoosterController* boosterController = nullptr;

    // On every show of the page.
    void Init(BoosterController* page);
    // Bound to the panel's controls.
    void OpenInfoPanel();
    void CloseInfoPanel();
};

}  // namespace vorn
