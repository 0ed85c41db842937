#pragma once
// The climb's panel on the pre-level "Booster" page: an invitation to start the climb, or the running race's
// racers with their wins. It neither animates nor saves.
//
// The Booster page places it with `AncientClimbInBoosterView(panelParent)` (a 900 x 300 element, best under
// the booster choice) and calls `Init(page)` from its own set-up each time it is shown.
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/Page.h"

namespace vorn {

class AncientClimbInBoosterController : public Component {
  public:
    struct UserValue {
        Object* user = nullptr;
        Image* userIcon = nullptr;
        Label* userName = nullptr;
        Label* winLevel = nullptr;
    };

    Object* startAncientClimb = nullptr;  // the invitation
    Object* playAncientClimb = nullptr;   // the race
    Object* heartInStart = nullptr;       // a new window comes with the start
    std::vector<UserValue> userValues;    // row 0 is the player, row i rival i - 1
    Page* boosterController = nullptr;

    void Init(Page* booster);
    // The invitation's button: the climb's start page.
    void StartAncientClimb();
};

AncientClimbInBoosterController& AncientClimbInBoosterView(Object& parent);

}  // namespace vorn
