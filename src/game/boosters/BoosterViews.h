#pragma once
// Templates of the boosters: the booster button (also on the lost page), the "Booster" page with its booster
// introductions and its win-streak panel.
#include "engine/scene/Object.h"
#include "userdata/Enums.h"

namespace vorn {

class BaseBooster;
class LevelFailedController;

// A booster button named after its booster ("Timer", "Scissor").
BaseBooster& BoosterButton(Object& parent, Booster booster);
// The two buttons of the lost page, in its booster bar.
void LevelFailedBoosters(LevelFailedController& page);

Object& BoosterView(Object& parent);

}  // namespace vorn
