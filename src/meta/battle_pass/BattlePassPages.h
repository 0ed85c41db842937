#pragma once
#include "engine/scene/Object.h"

namespace vorn {

// Registers the battle pass's templates: the "BattlePass" page with its row and cell templates, the three
// season pages, and the menu's bar ("MenuButtons/BattlePass", placed in the menu's slot of that name).
void RegisterBattlePassPages();

Object& BattlePassView(Object& parent);
Object& BattlePassMenuButtonView(Object& slot);

}  // namespace vorn
