/*
 * Ties the path of each level page to the view function that builds it under a given parent.
 * GameUIController opens two of these pop-ups by the bare names "Result" and "Reload", which match
 * the ends of their paths here, so a renamed path has to be checked against those calls.
 */
#include "game/pages/GamePages.h"

#include "engine/scene/Templates.h"

namespace vorn {

void RegisterGamePages() {
    templates::Register("Pages/GameUI", [](Object& parent) -> Object& { return GameUIView(parent); });
    templates::Register("PopUps/Result", [](Object& parent) -> Object& { return ResultView(parent); });
    templates::Register("PopUps/LevelFailed", [](Object& parent) -> Object& { return LevelFailedView(parent); });
    templates::Register("PopUps/LockBoosterLevelFailed",
                        [](Object& parent) -> Object& { return LockBoosterLevelFailedView(parent); });
    templates::Register("PopUps/Reload", [](Object& parent) -> Object& { return ReloadView(parent); });
    templates::Register("PopUps/Leave", [](Object& parent) -> Object& { return LeaveView(parent); });
    templates::Register("PopUps/NoAds", [](Object& parent) -> Object& { return NoAdsView(parent); });
    templates::Register("PopUps/CancelAds", [](Object& parent) -> Object& { return CancelAdsView(parent); });
}

}  // namespace vorn
