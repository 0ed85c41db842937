#pragma once
// The templates of the level's pages. RegisterGamePages puts them in the table of templates: the in-level page
// as "Pages/GameUI", the pop-ups as "PopUps/<page name>".
#include "engine/scene/Object.h"

namespace vorn {

void RegisterGamePages();

Object& GameUIView(Object& parent);
Object& ResultView(Object& parent);
Object& LevelFailedView(Object& parent);
Object& LockBoosterLevelFailedView(Object& parent);
Object& ReloadView(Object& parent);
Object& LeaveView(Object& parent);
Object& NoAdsView(Object& parent);
Object& CancelAdsView(Object& parent);

}  // namespace vorn
